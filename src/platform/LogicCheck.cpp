// The link check of the logic library: the whole archive linked against Qt Core, SQLCipher and
// ODBC alone. A logic file that calls into Widgets, Gui or Charts leaves a symbol undefined here
// and the build fails.
int main()
{
    return 0;
}
