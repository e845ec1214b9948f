-- The delivered Tarvanti database. Column orders of Versiot, Tiedot and Kuntopuntari_temp are read
-- by position and must not change. Booleans are SMALLINT True -1 / False 0, dates ISO text
-- 'yyyy-MM-dd HH:mm:ss'. Name columns compare with NOCASE, which the program replaces on every
-- connection by the Finnish case-insensitive collation; no index may use a name column, since
-- other tools see the built-in NOCASE.

CREATE TABLE Asetukset (
  Voittopisteet SMALLINT NOT NULL,
  Tasapelipisteet SMALLINT NOT NULL,
  Haviopisteet SMALLINT NOT NULL,
  Jatkoaikavoittopisteet SMALLINT NOT NULL,
  Jatkoaikahaviopisteet SMALLINT NOT NULL,
  Jatkoaikahavioilmanmaalivahtia SMALLINT NOT NULL,
  Luetutottelutlkm SMALLINT NOT NULL,
  Ottelulistausvali SMALLINT NOT NULL,
  Oletusliiga TEXT COLLATE NOCASE,
  Autoread SMALLINT,
  EkaKaynnistys SMALLINT DEFAULT -1,
  Luettujenotteluidenlkm SMALLINT NOT NULL,
  NaytaSartaValiviiva SMALLINT
);

CREATE TABLE Versiot (
  Kantaversio TEXT
);

CREATE TABLE Liigat (
  Joukkuelista_Id INTEGER PRIMARY KEY AUTOINCREMENT,
  LiiganNimi TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  Kaytossa SMALLINT NOT NULL DEFAULT 0
);

CREATE TABLE Joukkueet (
  Joukkue_Id INTEGER PRIMARY KEY AUTOINCREMENT,
  Joukkuelista_Id SMALLINT NOT NULL,
  Joukkue TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  Kaupunki TEXT DEFAULT '',
  PerustamisVuosi SMALLINT,
  Kotihalli TEXT DEFAULT '',
  Kapasiteetti INTEGER DEFAULT 0,
  Valmentaja TEXT DEFAULT '',
  Osoite TEXT DEFAULT '',
  Puh TEXT DEFAULT '',
  www TEXT DEFAULT '',
  Email TEXT DEFAULT '',
  Logo TEXT DEFAULT ''
);

CREATE TABLE Ottelut (
  Peli_Id INTEGER PRIMARY KEY AUTOINCREMENT,
  Kotijoukkuelista_Id SMALLINT,
  Vierasjoukkuelista_Id SMALLINT,
  Kotijoukkue_Id SMALLINT,
  Vierasjoukkue_Id SMALLINT,
  Kotimaalit SMALLINT,
  Vierasmaalit SMALLINT,
  EkaEraKoti SMALLINT,
  TokaEraKoti SMALLINT,
  KolmasEraKoti SMALLINT,
  EkaEraVieras SMALLINT,
  TokaEraVieras SMALLINT,
  KolmasEraVieras SMALLINT,
  RankkariKoti SMALLINT,
  RankkariVieras SMALLINT,
  Kotivoitto SMALLINT,
  Vierasvoitto SMALLINT,
  Tasapeli SMALLINT,
  Kotihavio SMALLINT,
  Vierashavio SMALLINT,
  Jatkoaika SMALLINT,
  Rankkarikisa SMALLINT,
  TapahtumaAika TEXT,
  Kommentit TEXT,
  Harjoitusottelu SMALLINT NOT NULL DEFAULT 0
);

CREATE TABLE Tiedot (
  Joukkuelista_Id SMALLINT NOT NULL,
  Joukkue_Id SMALLINT NOT NULL,
  Ottelut SMALLINT NOT NULL DEFAULT 0,
  Pisteet SMALLINT NOT NULL DEFAULT 0,
  Voitot SMALLINT NOT NULL DEFAULT 0,
  Tasapelit SMALLINT NOT NULL DEFAULT 0,
  Haviot SMALLINT NOT NULL DEFAULT 0,
  Maalit SMALLINT NOT NULL DEFAULT 0,
  Paastot SMALLINT NOT NULL DEFAULT 0,
  Nollapelit SMALLINT NOT NULL DEFAULT 0,
  Jatkoaikavoitot SMALLINT NOT NULL DEFAULT 0,
  Jatkoaikahaviot SMALLINT NOT NULL DEFAULT 0,
  Kotiottelut SMALLINT NOT NULL DEFAULT 0,
  Kotipisteet SMALLINT NOT NULL DEFAULT 0,
  Kotivoitot SMALLINT NOT NULL DEFAULT 0,
  Kotitasapelit SMALLINT NOT NULL DEFAULT 0,
  Kotihaviot SMALLINT NOT NULL DEFAULT 0,
  Kotimaalit SMALLINT NOT NULL DEFAULT 0,
  Kotipaastot SMALLINT NOT NULL DEFAULT 0,
  Kotinollapelit SMALLINT NOT NULL DEFAULT 0,
  Kotijatkoaikavoitot SMALLINT NOT NULL DEFAULT 0,
  Kotijatkoaikahaviot SMALLINT NOT NULL DEFAULT 0,
  Vierasottelut SMALLINT NOT NULL DEFAULT 0,
  Vieraspisteet SMALLINT NOT NULL DEFAULT 0,
  Vierasvoitot SMALLINT NOT NULL DEFAULT 0,
  Vierastasapelit SMALLINT NOT NULL DEFAULT 0,
  Vierashaviot SMALLINT NOT NULL DEFAULT 0,
  Vierasmaalit SMALLINT NOT NULL DEFAULT 0,
  Vieraspaastot SMALLINT NOT NULL DEFAULT 0,
  Vierasnollapelit SMALLINT NOT NULL DEFAULT 0,
  Vierasjatkoaikavoitot SMALLINT NOT NULL DEFAULT 0,
  Vierasjatkoaikahaviot SMALLINT NOT NULL DEFAULT 0
);

-- The storage engine's own working index: statistics rows are found by league and team.
CREATE INDEX Tiedot_Liiga_Joukkue ON Tiedot (Joukkuelista_Id, Joukkue_Id);
-- A team's matches at home and away, newest first (the row id, last in every index, orders
-- matches of the same moment); also what the team deletion reads and deletes by.
CREATE INDEX Ottelut_Koti ON Ottelut (Kotijoukkue_Id, TapahtumaAika);
CREATE INDEX Ottelut_Vieras ON Ottelut (Vierasjoukkue_Id, TapahtumaAika);
-- The matches between the leagues of the two sides, newest first.
CREATE INDEX Ottelut_Liigat ON Ottelut (Kotijoukkuelista_Id, Vierasjoukkuelista_Id, TapahtumaAika);
-- The teams of a league: the team lookups by name search only its teams.
CREATE INDEX Joukkueet_Liiga ON Joukkueet (Joukkuelista_Id);

CREATE TABLE Linkit (
  Linkki_Id SMALLINT PRIMARY KEY,
  Linkki TEXT DEFAULT ''
);

CREATE TABLE Kuntopuntari_temp (
  Joukkue TEXT COLLATE NOCASE,
  Ottelut SMALLINT,
  Voitot SMALLINT,
  Tasapelit SMALLINT,
  Haviot SMALLINT,
  Jatkoaikavoitot SMALLINT,
  Maalit SMALLINT,
  Paastot SMALLINT,
  Pisteet SMALLINT
);

INSERT INTO Versiot (Kantaversio) VALUES ('1.04');
INSERT INTO Linkit (Linkki_Id, Linkki) VALUES (1, '');
INSERT INTO Linkit (Linkki_Id, Linkki) VALUES (2, '');
INSERT INTO Linkit (Linkki_Id, Linkki) VALUES (3, '');
INSERT INTO Linkit (Linkki_Id, Linkki) VALUES (4, '');
INSERT INTO Linkit (Linkki_Id, Linkki) VALUES (5, '');
INSERT INTO Linkit (Linkki_Id, Linkki) VALUES (6, '');
