#pragma once

#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(ApplicationVT_RS_Base, "Base de données")
VT_TEXTE(ApplicationVT_RS_Archivage, "Archivage")
VT_TEXTE(ApplicationVT_RS_Sauvegarde, "Sauvegarde")
VT_TEXTE(ApplicationVT_RS_Echanges, "Échanges automatiques")

// The start-up registration of every unit built so far: meta-information of
// the serialisable classes and value types, and what later units add.
void EnregistrerUnites();

// The categories of the event journal that the program writes under, with
// their labels in the user's language: run once the language module is
// loaded. An event of an undeclared category is dropped, so without them a
// failed write of the base would leave no trace.
void DeclarerCategoriesJournal();

// The developer mode asked on the command line: the libraries' debug option
// on (the internal menu), and the program's debug options started as that
// mode gives them, then read from their saved file.
void ActiverModeDeveloppeur();

}  // namespace vt
