/*
 * Makes the rows of the student list print. Lignes works out the displayed family and the columns
 * placed in the editor, takes the students in the print's own sort order, then makes each one
 * current and has Ligne build his cells. Ligne keeps the cells by column identifier, so the
 * identifiers here have to match those of the editor. A column that isn't printed costs nothing,
 * since its cell maker is never run.
 */
#include "printing/screens/kinds/EcrImpEleveListe.h"

#include <algorithm>
#include <set>
#include <string>

#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "database/xi/Xi.h"
#include "printing/dialogs/FicheImpressionPortees.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/ListeParametrable.h"
#include "printing/product/ListesImpression.h"
#include "printing/screens/kinds/EcrImpMatiereListe.h"
#include "screens/resources/rules/ReglesEleves.h"
#include "ui/lists/columns/TriCours.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/labels/TextesEleves.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
// The same column table number as in the description of the students' presence print.
constexpr uint8_t kSorteElevesImp = 13;
}  // namespace

// The two column identifiers at the end are also the ones under which Ligne files the family and
// visibility cells, so a change of name has to be made in both places.
TFicheImpEleveListe::TFicheImpEleveListe(QWidget* parent)
    : TFicheImpListeRessources(parent, {"FicheImpEleveListe", kSorteElevesImp, impressources::TListeImprimee::Eleves,
                                        GF_Eleves, kGenreListeEleves, &EcrImpEleveListeImpressionListeDesEtudiants,
                                        &EcrImpEleveListeListeDesEtudiants, "ColEleveFamille", "ColEleveVisible"}) {}

std::vector<uint32_t> TFicheImpEleveListe::ElevesAImprimer(int choix) {
  TCardinalDynArray numeros;
  // On the print's keys: the student list keeps its own order.
  TListeImp::ListeElevesTriee(uint8_t(choix), numeros);
  return std::vector<uint32_t>(numeros.begin(), numeros.end());
}

// The student must be current before the call, as the cells are read from the current record and
// the number is only stored in the row. A null set asks for every column.
TLigneRessourceImp TFicheImpEleveListe::Ligne(uint32_t eleve, uint32_t famille,
                                              const std::set<std::string>* imprimees) {
  TLigneRessourceImp l;
  l.Ressource = eleve;
  const bool visible = EleveCourant().Visible != 0;
  auto& c = l.Cellules;
  // Only the cells of the printed columns are made: some walk the
  // student's courses.
  const auto mettre = [&](const char* id, auto&& cellule) {
    // The cell maker is called only once the identifier is found in the set: with ColEleveNom and
    // ColEleveTD placed, two makers run and the others are skipped.
    if (!imprimees || imprimees->contains(id)) c.emplace(id, cellule());
  };
  mettre("ColEleveNom", [&] {
    TCelluleImp nom = CelluleTexte(Q(NomEleveCourant()));
    if (NombreClassesDeLEleveCourant() == 0) {
      nom.Couleur = kCouleurRouge;
      nom.Style = kStyleItalique;
    }
    return nom;
  });
  mettre("ColElevePrenom", [] { return CelluleTexte(Q(PrenomEleveCourant())); });
  mettre("ColEleveNaissance", [] { return CelluleTexte(Q(DateNaissanceEleveCourant())); });
  mettre("ColEleveSexe", [&] {
    const QString sexe = Q(SexeEleveCourant(true));
    // Only the text for F gives the Venus picture; any other text, even an empty one, gives Mars.
    // The text is compared without its surrounding blanks but printed as it is.
    TCelluleImp s = CelluleImage(sexe.trimmed() == Q(SupAffEleveF) ? "SexeVenus" : "SexeMars", visible, sexe);
    s.TexteNB = sexe;
    return s;
  });
  mettre("ColEleveClasse", [] { return CelluleTexte(Q(TexteClassesEleveCourant())); });
  mettre("ColEleveTD", [] { return CelluleTexte(Q(TexteTDEleveCourant())); });
  mettre("ColEleveOption", [] { return CelluleTexte(Q(TexteOptionsEleveCourant())); });
  mettre("ColEleveMajeur", [] { return CelluleTexte(Q(MajeurEleveCourant())); });
  mettre("ColEleveNoNation", [] { return CelluleTexte(Q(NumeroNationalEleveCourant())); });
  mettre("ColEleveFamille", [&] { return CelluleTexte(RubriquesRessourceCourante(famille, GF_Eleves)); });
  mettre("ColEleveGroupes", [] { return CelluleTexte(Q(TexteGroupesEleveCourant())); });
  mettre("ColEleveProprietaire", [] { return CelluleTexte(Q(ProprietaireEleveCourant())); });
  // The days the student list shows: its courses' weekdays over the user's
  // period, counted once a week.
  mettre("ColEleveNbJoursPresent", [] {
    return CelluleTexte(Q(TexteNombreJoursPresenceEleveCourant()), Qt::AlignRight | Qt::AlignVCenter);
  });
  mettre("ColEleveEmail", [] { return CelluleTexte(Q(EmailEleveCourant())); });
  mettre("ColEleveIdentifiant", [] { return CelluleTexte(Q(IdentifiantEleveCourant()).trimmed()); });
  mettre("ColEleveCivilite", [] { return CelluleTexte(Q(CiviliteEleveCourant())); });
  mettre("ColEleveVisible", [&] { return CelluleImage("Oeil", visible, Q(EcrImpMatiereListeEstImprimable)); });
  mettre("ColElevePubliable",
         [] { return CelluleImage("Publiable", EstPublieEleveCourant(), QStringLiteral("X")); });
  mettre("ColEleveSMS", [] { return CelluleImage("CocheVerte", AvecReceptionSMSEleveCourant(), QStringLiteral("X")); });
  return l;
}

std::vector<TLigneRessourceImp> TFicheImpEleveListe::Lignes(int choix) {
  // Without a displayed family name the number is 0, whatever family is set, and the family cells
  // are made with that 0.
  const uint32_t famille = NomFamilleAfficheeImp(GF_Eleves).isEmpty() ? 0 : FamilleAfficheeImp(GF_Eleves);
  // The columns placed in the panel's editor; all of them without editor.
  std::set<std::string> imprimees;
  // Without a panel or an editor the set stays empty. Editor columns are numbered from 1, so three
  // placed columns are read as 1, 2 and 3.
  if (const TQLSkinListeParametrable* editeur = Panneau() ? Panneau()->ListeParametrable() : nullptr)
    for (int32_t i = 1; i <= editeur->NombreColonnesDansZone(); ++i)
      imprimees.insert(editeur->IdentifiantColonne(i).toStdString());
  // An empty set becomes a null filter, so an editor with no column placed has all the cells made,
  // just as when there is no editor.
  const std::set<std::string>* filtre = imprimees.empty() ? nullptr : &imprimees;
  std::vector<TLigneRessourceImp> lignes;
  const std::vector<uint32_t> eleves = ElevesAImprimer(choix);
  lignes.reserve(eleves.size());
  // The loop moves the current student from one record to the next, so the caller's position is
  // guarded until the rows are made.
  TPositionXi position(XiEleve);
  // Reading the record is what makes the student current for Ligne. One that can't be read is left
  // out, so there may be fewer rows than students chosen.
  for (uint32_t e : eleves)
    if (XiLire(XiEleve, e)) lignes.push_back(Ligne(e, famille, filtre));
  return lignes;
}

}  // namespace vt
