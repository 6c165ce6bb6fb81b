/*
 * Fills the window's category names, unit names and factors from the fixed tables, translating the
 * names as it copies them, so the language must be in use before this runs.
 */
#include "mainwin/mainWin.h"

#include <wx/intl.h>

void mainWin::Init()
{
    categoryChoice = NULL;
    fromValueText  = NULL;
    toValueText    = NULL;
    fromUnitCombo  = NULL;
    toUnitCombo    = NULL;
    emptyLabel     = NULL;

    for ( const char* name : catalogue::kCategoryNames )
        categoryNames.Add(wxGetTranslation(name));

    // In the order of the Category enum, because the loop below pairs list and table by position:
    // index 2 is Length in both.
    wxArrayString* const perCategory[catalogue::CategoryCount] =
    {
        &areaUnits, &densityUnits, &lengthUnits, &pressureUnits, &speedUnits,
        &temperatureUnits, &timeUnits, &volumeUnits, &weightUnits
    };

    for ( int c = 0; c < catalogue::CategoryCount; ++c )
    {
        const catalogue::CategoryTable& table = catalogue::kCategoryTables[c];
        for ( std::size_t u = 0; u < table.count; ++u )
        {
            perCategory[c]->Add(wxGetTranslation(table.units[u].name));
            factorTable[c][u] = table.units[u].factor;
        }
    }

    for ( int c = 0; c < catalogue::CategoryCount; ++c )
        unitLists[c] = *perCategory[c];
}
