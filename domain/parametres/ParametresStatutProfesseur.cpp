/*
 * Ties one flag and eight integers to their binary stream, their journal of changes and their SQL
 * row. Entier maps a kind, 1 to 8, to its member, and the loops that write, read and fill columns
 * go through it, so a single order rules them. Setters hand a change to parametres::Modifier with
 * its kind, and AppliquerModification turns such a kind back into a setter call.
 */
#include "domain/parametres/ParametresStatutProfesseur.h"

#include <array>

#include "base/parametres/ModificationParametres.h"
#include "database/bases/NetBase.h"

namespace vt {

namespace {
// Entry g - 1 names the column of kind g: kind 3 is T3MIN, at index 2. The order must match the
// table in Entier, or values land under another column.
constexpr std::array<const char*, 8> ColonnesEntieres = {"APPORTPARDEFAUT", "NBMOISPARDEFAUT", "T3MIN",  "CYCLET1",
                                                         "SEUILHSS",        "MAXHSS",          "SEUILHSA", "MAXHSA"};
TCustomParametre* ParametreEntierNomme(int32_t v, const std::string& cle) { return TParametresBase::ParametreEntier(v, cle); }
}  // namespace

TParametresStatutProfesseur::TParametresStatutProfesseur(TNetBase* base)
    : TParametresBaseVT(NomParametresStatutProfesseur, base) {
  Initialiser();
}

// These values repeat the member initialisers of the header, so both places must change together.
void TParametresStatutProfesseur::Initialiser() {
  ApportEnAnnuel = true;
  ApportParDefaut = 0;
  NbMoisParDefaut = 12;
  T3MinParDefaut = 18450;
  CycleT1 = 3;
  SeuilHSS = 3500;
  MaxHSS = 300;
  SeuilHSA = 143500;
  MaxHSA = 13000;
}

// The caller must pass 1 to 8, since the index is not checked. Reordering the table would change
// the stored layout and the meaning of the journalled kinds.
int32_t& TParametresStatutProfesseur::Entier(int32_t genre) {
  int32_t* champs[] = {&ApportParDefaut, &NbMoisParDefaut, &T3MinParDefaut, &CycleT1,
                       &SeuilHSS,        &MaxHSS,          &SeuilHSA,       &MaxHSA};
  return *champs[genre - 1];
}

void TParametresStatutProfesseur::EcrireNom(IFormatter* f) {
  TParametresBaseVT::EcrireNom(f);
  f->EcrireBoolean(ApportEnAnnuel);
  for (int32_t genre = 1; genre <= 8; ++genre) f->EcrireInteger(Entier(genre));
}

// Fields must be read in the order EcrireNom writes them, as nothing in the stream names them. The
// cast gives a negative integer its sign back: 4294967295 becomes -1.
void TParametresStatutProfesseur::LireNom(IFormatter* f) {
  TParametresBaseVT::LireNom(f);
  ApportEnAnnuel = parametres::LireBooleen(f);
  for (int32_t genre = 1; genre <= 8; ++genre) Entier(genre) = int32_t(parametres::LireCardinal(f));
}

void TParametresStatutProfesseur::ModifierApportEnAnnuel(bool valeur) {
  parametres::Modifier(*this, ApportEnAnnuel, valeur, 0, &parametres::Booleen);
}

void TParametresStatutProfesseur::ModifierEntier(int32_t genre, int32_t valeur) {
  parametres::Modifier(*this, Entier(genre), valeur, genre, &ParametreEntierNomme);
}

// A code outside 0 to 8, or a value that is not found, leaves the set unchanged.
void TParametresStatutProfesseur::AppliquerModification(int32_t code, const TDictionnaireParametres& p) {
  if (code == 0) {
    bool valeur = false;
    if (p.ChercherBooleen("", valeur)) ModifierApportEnAnnuel(valeur);
  } else if (code >= 1 && code <= 8) {
    int32_t valeur = 0;
    if (p.ChercherEntier("", valeur)) ModifierEntier(code, valeur);
  }
}

bool TParametresStatutProfesseur::StructureSQL(TStructureTable& t) {
  t.Nom = "VLT_PARAMETRESBASES_STATUTENS";
  t.AjouterChamp(Nouveau<TStructureChampBoolean>("APPORTENANNUEL"));
  for (const char* colonne : ColonnesEntieres) t.AjouterChamp(Nouveau<TStructureChampInteger>(colonne));
  return true;
}

void TParametresStatutProfesseur::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t) {
  parametres::Colonne(ligne, "APPORTENANNUEL", [&](TStructureChamp& c) { c.DefinirBooleen(ApportEnAnnuel); });
  for (int32_t genre = 1; genre <= 8; ++genre)
    parametres::Colonne(ligne, ColonnesEntieres[size_t(genre - 1)],
                        [&](TStructureChamp& c) { c.DefinirEntier(Entier(genre)); });
}

// The cast also gives nil when the set found under that name is of another class.
TParametresStatutProfesseur* ParametresStatutProfesseurDe(TNetBase* base) {
  if (!base || !base->DictionnaireParametres()) return nullptr;
  return dynamic_cast<TParametresStatutProfesseur*>(
      base->DictionnaireParametres()->Parametres(NomParametresStatutProfesseur));
}

}  // namespace vt
