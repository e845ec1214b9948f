<?xml version="1.0" encoding="UTF-8"?>
<!-- Tarvanti's report pages: one clean, printable HTML page for each kind of report XML the
     program writes (standings and form tables, played matches, a team's statistics). -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="iso-8859-1" indent="yes"
              doctype-public="-//W3C//DTD HTML 4.01//EN" doctype-system="http://www.w3.org/TR/html4/strict.dtd"/>
  <xsl:strip-space elements="*"/>

  <!-- The page around every report: title, heading, version and the creation stamp. -->
  <xsl:template match="/*">
    <html lang="fi">
      <head>
        <meta http-equiv="Content-Type" content="text/html; charset=iso-8859-1"/>
        <title><xsl:value-of select="title"/></title>
        <style type="text/css">
          body { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 11pt; color: #000; background: #fff; margin: 1.5em; }
          h1 { font-family: "Times New Roman", serif; font-size: 20pt; text-decoration: underline; margin: 0 0 0.2em 0; }
          h2 { font-size: 14pt; margin: 1.4em 0 0.3em 0; }
          p.versio, p.luotu, p.rajaus { font-size: 9pt; color: #444; margin: 0.2em 0; }
          p.nav { font-size: 9pt; margin: 0.3em 0; }
          p.nav a { margin-right: 1em; }
          table { border-collapse: collapse; margin: 0.4em 0; }
          th, td { border: 1px solid #999; padding: 0.15em 0.5em; }
          th { background: #eee; font-weight: bold; }
          tbody th { text-align: left; }
          td.luku { text-align: right; }
          td.keski { text-align: center; }
          td.rivi { font-family: "DejaVu Sans Mono", monospace; white-space: pre; }
          tr.karki td { font-weight: bold; }
          table.viimeiset { display: inline-table; vertical-align: top; margin-right: 1.5em; }
          div.taulukko { page-break-inside: avoid; }
          @media print { body { margin: 0; } p.nav { display: none; } th { background: #fff; } }
        </style>
      </head>
      <body>
        <h1><xsl:value-of select="otsikko"/></h1>
        <p class="versio"><xsl:value-of select="version"/></p>
        <xsl:apply-templates select="sarjataulukot | rajaukset | ottelut | liiga | tilastot"/>
        <xsl:apply-templates select="luontiaika"/>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="luontiaika">
    <p class="luotu"><xsl:value-of select="."/></p>
  </xsl:template>

  <!-- Standings and form tables: three tables, linked to one another. -->
  <xsl:template match="sarjataulukko">
    <xsl:variable name="linkki" select="st_alku/link"/>
    <div class="taulukko" id="taulukko{$linkki/@state}">
      <h2><xsl:value-of select="st_alku/st_otsikko"/>: <xsl:value-of select="st_alku/liiga"/></h2>
      <p class="nav">
        <a href="#taulukko1"><xsl:value-of select="$linkki/@inlink_ots1"/></a>
        <a href="#taulukko2"><xsl:value-of select="$linkki/@inlink_ots2"/></a>
        <a href="#taulukko3"><xsl:value-of select="$linkki/@inlink_ots3"/></a>
      </p>
      <table>
        <thead>
          <tr>
            <th></th><th>Joukkue</th><th>Ott</th><th>Vo</th><th>Ta</th><th>Hä</th><th>Jv</th>
            <th>Ma</th><th>-</th><th>Pä</th><th>+/-</th><th>Pisteet</th><th></th>
          </tr>
        </thead>
        <tbody>
          <xsl:apply-templates select="sarjataulukkorivi"/>
        </tbody>
      </table>
      <xsl:apply-templates select="luontiaika"/>
    </div>
  </xsl:template>

  <xsl:template match="sarjataulukkorivi">
    <tr>
      <xsl:if test="st_nro/@bold = 'True'">
        <xsl:attribute name="class">karki</xsl:attribute>
      </xsl:if>
      <td class="keski"><xsl:value-of select="st_nro"/></td>
      <td><xsl:value-of select="st_joukkue"/></td>
      <td class="luku"><xsl:value-of select="st_ottelut"/></td>
      <td class="luku"><xsl:value-of select="st_voitot"/></td>
      <td class="luku"><xsl:value-of select="st_tasapelit"/></td>
      <td class="luku"><xsl:value-of select="st_haviot"/></td>
      <td class="luku"><xsl:value-of select="st_javoitto"/></td>
      <td class="luku"><xsl:value-of select="st_maalit"/></td>
      <td class="keski">-</td>
      <td class="luku"><xsl:value-of select="st_paastot"/></td>
      <td class="luku"><xsl:value-of select="st_ero"/></td>
      <td class="luku"><xsl:value-of select="st_pisteet"/></td>
      <td class="rivi"><xsl:value-of select="st_menestys"/></td>
    </tr>
  </xsl:template>

  <!-- Played matches: the filter, then the matches, newest first. -->
  <xsl:template match="rajaukset">
    <p class="rajaus">Kotiliiga: <xsl:value-of select="@kotiliiga"/></p>
    <p class="rajaus">Vierasliiga: <xsl:value-of select="@vierasliiga"/></p>
    <p class="rajaus"><xsl:value-of select="@rajausotsikko"/><xsl:value-of select="@joukkue"/></p>
    <xsl:if test="@ottelumaara">
      <p class="rajaus"><xsl:value-of select="@ottelumaara"/></p>
    </xsl:if>
  </xsl:template>

  <xsl:template match="ottelut">
    <table>
      <thead>
        <tr>
          <th>Nro</th><th>Kotijoukkue</th><th>Vierasjoukkue</th><th>Tulos</th>
          <th>1. erä</th><th>2. erä</th><th>3. erä</th><th></th><th>Päivä</th><th>Kommentti</th>
        </tr>
      </thead>
      <tbody>
        <xsl:for-each select="ottelu">
          <tr>
            <td class="luku"><xsl:value-of select="ottelunro"/></td>
            <td><xsl:value-of select="kotijoukkue"/></td>
            <td><xsl:value-of select="vierasjoukkue"/></td>
            <td class="keski"><xsl:value-of select="lopputulos/tulos"/></td>
            <td class="keski"><xsl:value-of select="lopputulos/era_1"/></td>
            <td class="keski"><xsl:value-of select="lopputulos/era_2"/></td>
            <td class="keski"><xsl:value-of select="lopputulos/era_3"/></td>
            <td><xsl:value-of select="lopputulos/ja"/></td>
            <td><xsl:value-of select="aika"/></td>
            <td><xsl:value-of select="kommentti"/></td>
          </tr>
        </xsl:for-each>
      </tbody>
    </table>
  </xsl:template>

  <!-- A team's statistics. -->
  <xsl:template match="liiga">
    <h2><xsl:value-of select="../joukkue"/> (<xsl:value-of select="."/>)</h2>
  </xsl:template>

  <xsl:template match="tilastot">
    <table>
      <thead>
        <tr><th></th><th>Kaikki</th><th>Kotona</th><th>Vieraissa</th></tr>
      </thead>
      <tbody>
        <xsl:for-each select="norm_tilastot/tilastorivi[tilasto_otsikko]">
          <tr>
            <th scope="row"><xsl:value-of select="tilasto_otsikko"/></th>
            <td class="luku"><xsl:value-of select="tilasto_kok"/></td>
            <td class="luku"><xsl:value-of select="tilasto_koti"/></td>
            <td class="luku"><xsl:value-of select="tilasto_vieras"/></td>
          </tr>
        </xsl:for-each>
        <xsl:for-each select="lisa_tilastot/lisatilastorivit/lisatilastorivi">
          <tr>
            <th scope="row"><xsl:value-of select="lisatilasto_otsikko"/></th>
            <td class="luku"><xsl:value-of select="lisatilasto_kok"/></td>
            <td class="luku"><xsl:value-of select="lisatilasto_koti"/></td>
            <td class="luku"><xsl:value-of select="lisatilasto_vieras"/></td>
          </tr>
        </xsl:for-each>
      </tbody>
    </table>
    <xsl:apply-templates select="lisa_tilastot/lisatilasto_ottelut"/>
  </xsl:template>

  <!-- The latest matches of the three kinds, one list each: side by side while the page is wide
       enough and one under another when it is not, since a line is as wide as the names in it. -->
  <xsl:template match="lisatilasto_ottelut">
    <h2>Viimeiset <xsl:value-of select="@lkm"/> ottelua</h2>
    <xsl:call-template name="viimeiset">
      <xsl:with-param name="otsikko">Kaikki</xsl:with-param>
      <xsl:with-param name="rivit" select="lisatilasto_ottelu/lisatilasto_ottelu_kok"/>
    </xsl:call-template>
    <xsl:call-template name="viimeiset">
      <xsl:with-param name="otsikko">Kotona</xsl:with-param>
      <xsl:with-param name="rivit" select="lisatilasto_ottelu/lisatilasto_ottelu_koti"/>
    </xsl:call-template>
    <xsl:call-template name="viimeiset">
      <xsl:with-param name="otsikko">Vieraissa</xsl:with-param>
      <xsl:with-param name="rivit" select="lisatilasto_ottelu/lisatilasto_ottelu_vieras"/>
    </xsl:call-template>
  </xsl:template>

  <!-- A list has as many lines as there were matches of its kind; one with none shows "-". -->
  <xsl:template name="viimeiset">
    <xsl:param name="otsikko"/>
    <xsl:param name="rivit"/>
    <table class="viimeiset">
      <thead>
        <tr><th><xsl:value-of select="$otsikko"/></th></tr>
      </thead>
      <tbody>
        <xsl:for-each select="$rivit[normalize-space(.) != '']">
          <tr><td class="rivi"><xsl:value-of select="."/></td></tr>
        </xsl:for-each>
        <xsl:if test="not($rivit[normalize-space(.) != ''])">
          <tr><td class="rivi">-</td></tr>
        </xsl:if>
      </tbody>
    </table>
  </xsl:template>
</xsl:stylesheet>
