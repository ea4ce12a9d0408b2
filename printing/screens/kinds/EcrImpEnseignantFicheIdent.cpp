/*
 * Builds the identity sheets of the chosen teachers for the shared identity-sheet print.
 * AjouterFiches lists the numbers for the data choice, reads each record and copies its fields
 * into a sheet appended to the caller's lines. NomDocumentDe supplies the name of a teacher's own
 * document.
 */
#include "printing/screens/kinds/EcrImpEnseignantFicheIdent.h"

#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "database/xi/Xi.h"
#include "printing/dialogs/FicheImpressionPortees.h"
#include "printing/product/ListesImpression.h"
#include "printing/product/rules/GenresImpression.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

TFicheImpEnseignantFicheIdent::TFicheImpEnseignantFicheIdent(QWidget* parent) : TFicheImpFichesIdentite(parent) {
  setObjectName("FicheImpEnseignantFicheIdent");
  Titre = Q(EcrImpEnseignantImpressionFicheEnseignants);
  TitreDocument = EcrImpEnseignantFicheIdentFichesEnseignants.Texte();
  // Called from a constructor, Decomptes() resolves to this class's version and not to that of a
  // further derived class. When the third count is zero, the refusal message is set.
  if (Decomptes()[2] == 0) MessageRefus = Q(SupImpressionAucuneDonneeAImprimer);
}

std::array<uint32_t, 3> TFicheImpEnseignantFicheIdent::Decomptes() {
  return DecomptesDuGenreListe(3);
}

void TFicheImpEnseignantFicheIdent::AjouterFiches(int choix, int32_t l, std::vector<fiches::TLigneFiche>& lignes) {
  TCardinalDynArray numeros;
  TListeImp::ListeRessources(uint8_t(TypeGenreRessource::Professeur), uint8_t(choix), numeros);
  for (uint32_t n : numeros) {
    // An unreadable teacher is skipped without a sheet. A successful read makes the record current
    // for the accessors below, so nothing may move XiRessource before the last field is copied.
    if (!XiLire(XiRessource, n)) continue;
    fiches::TIdentiteProfesseur p;
    p.Numero = n;
    p.Civilite = CiviliteRessourceCourante();
    p.Nom = NomRessourceCourante();
    p.NomJeuneFille = NomJFRessourceCourante();
    p.Prenom = PrenomRessourceCourante();
    p.DateNaissance = DateNaissanceRessourceCourante();
    p.Email = EmailRessourceCourante();
    p.Adresse1 = Adresse1RessourceCourante();
    p.Adresse2 = Adresse2RessourceCourante();
    p.CodePostal = CodePostalRessourceCourante();
    p.Ville = VilleRessourceCourante();
    p.TelephoneFixe = TelephoneFixeRessourceCourante();
    p.TelephonePortable = TelephonePortableRessourceCourante();
    fiches::AjouterFicheProfesseur(lignes, p, l);
  }
}

std::string TFicheImpEnseignantFicheIdent::NomDocumentDe(uint32_t ressource) {
  std::string nom;
  TCleUnique::CleRessource(ressource, " ", nom);
  return nom;
}

}  // namespace vt
