/*
 * Fills the students' identity sheets from the current student record. AjouterFiches walks the
 * students that the list print would give for the same choice, makes each one current, gathers his
 * data in one structure and hands it over to be laid out as lines. The TD groups and options come
 * from a walk over the student's resources, which moves the current resource record, so both the
 * student and the resource positions are guarded.
 */
#include "printing/screens/kinds/EcrImpEleveFicheIdent.h"

#include <algorithm>

#include "data/commun/TableEntite.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "database/xi/Xi.h"
#include "printing/dialogs/FicheImpressionPortees.h"
#include "printing/product/ListesImpression.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/screens/kinds/EcrImpEleveListe.h"
#include "ui/lists/labels/TextesEleves.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
// The current student's TD groups or options, by increasing number, each
// with its diploma.
std::vector<fiches::TGroupeEleve> GroupesEleve(bool td) {
  std::vector<std::pair<uint32_t, fiches::TGroupeEleve>> groupes;
  // The routine reads whichever resource the walk has made current, so the caller's position in
  // that table is guarded for the length of this function.
  TPositionXi position(XiRessource);
  const auto routine = [&] {
    fiches::TGroupeEleve g;
    g.Diplome = NumeroRessourceDeReferenceCourante();
    g.Partition = NomPartitionRessourceCourante();
    g.Nom = NomRessourceCourante();
    groupes.push_back({XiArticleCourant(XiRessource), g});
    // False lets the walk go on, so that all the groups are collected and not just the first.
    return false;
  };
  if (td) ParcourirTDDeLEleveCourant(routine);
  else ParcourirOptionsDeLEleveCourant(routine);
  // The record number serves only as the sort key and is dropped afterwards: groups met as 12 then
  // 5 come out as 5 then 12.
  std::sort(groupes.begin(), groupes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<fiches::TGroupeEleve> v;
  for (auto& [n, g] : groupes) {
    // The diploma's name is looked up from its number once the walk is over, when nothing depends
    // on the current resource any more.
    g.NomDiplome = NomRessource(g.Diplome);
    v.push_back(std::move(g));
  }
  return v;
}
}  // namespace

TFicheImpEleveFicheIdent::TFicheImpEleveFicheIdent(QWidget* parent) : TFicheImpFichesIdentite(parent) {
  setObjectName("FicheImpEleveFicheIdent");
  Titre = Q(EcrImpEleveFicheIdentImpressionDesFichesEleves);
  TitreDocument = EcrImpEleveFicheIdentFichesEtudiants.Texte();
  // With no student at all, the message set here refuses the print.
  if (NombreEleves(1) == 0) MessageRefus = Q(SupImpressionAucuneDonneeAImprimer);
}

std::array<uint32_t, 3> TFicheImpEleveFicheIdent::Decomptes() {
  return DecomptesDuGenreListe(kGenreListeEleves);
}

// The student must already be current: the number passed is only stored in the result, and every
// other field is read from the current record. A call with another student's number would mix two
// students.
fiches::TIdentiteEleve TFicheImpEleveFicheIdent::IdentiteEleveCourant(uint32_t eleve) {
  fiches::TIdentiteEleve e;
  e.Numero = eleve;
  e.Feminin = SexeEleveCourant(true) == SupAffEleveF.Texte();
  e.Redoublant = EleveCourant().Redoublant != 0;
  e.Civilite = CiviliteEleveCourant();
  e.Nom = NomEleveCourant();
  e.NomJeuneFille = NomJFEleveCourant();
  e.PremierPrenom = PremierPrenomEleveCourant();
  e.Prenom = PrenomEleveCourant();
  e.Nationalite = NationaliteEleveCourant();
  e.DateNaissance = DateNaissanceEleveCourant();
  e.Majeur = MajeurEleveCourant();
  e.SexeLong = SexeEleveCourant(false);
  e.LieuNaissance = LieuNaissanceEleveCourant();
  e.NumeroNational = NumeroNationalEleveCourant();
  e.Email = EmailEleveCourant();
  e.Adresse1 = Adresse1EleveCourant();
  e.Adresse2 = Adresse2EleveCourant();
  e.CodePostal = CodePostalEleveCourant();
  e.Ville = VilleEleveCourant();
  e.TelephoneFixe = TelephoneFixeEleveCourant();
  e.TelephonePortable = DestinataireSMSEleveCourant(true, true);
  e.Diplomes = TexteClassesEleveCourant();
  e.Modalite = ModaliteAdmissionEleveCourant();
  e.Cursus = CursusEleveCourant();
  // The same helper serves twice, true for the TD groups and false for the options. Either list is
  // empty when the student has none.
  e.TD = GroupesEleve(true);
  e.Options = GroupesEleve(false);
  return e;
}

void TFicheImpEleveFicheIdent::AjouterFiches(int choix, int32_t l, std::vector<fiches::TLigneFiche>& lignes) {
  TPositionXi position(XiEleve);
  // Sharing the list print's function keeps the sheets in the same choice and order as its rows. A
  // student whose record can't be read gets no sheet.
  for (uint32_t e : TFicheImpEleveListe::ElevesAImprimer(choix))
    if (XiLire(XiEleve, e)) fiches::AjouterFicheEleve(lignes, IdentiteEleveCourant(e), l);
}

std::string TFicheImpEleveFicheIdent::NomDocumentDe(uint32_t eleve) {
  std::string nom;
  TCleUnique::CleEtudiant(eleve, " ", nom);
  return nom;
}

}  // namespace vt
