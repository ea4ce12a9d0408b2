#include "printing/screens/kinds/EcrImpEleveListe.h"

#include <algorithm>

#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "database/xi/Xi.h"
#include "printing/dialogs/FicheImpressionPortees.h"
#include "printing/product/ListesImpression.h"
#include "printing/screens/kinds/EcrImpMatiereListe.h"
#include "screens/resources/rules/ReglesEleves.h"
#include "ui/lists/columns/TriCours.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/labels/TextesEleves.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
constexpr uint8_t kSorteElevesImp = 13;
}  // namespace

TFicheImpEleveListe::TFicheImpEleveListe(QWidget* parent)
    : TFicheImpListeRessources(parent, kSorteElevesImp, impressources::TListeImprimee::Eleves, GF_Eleves) {
  setObjectName("FicheImpEleveListe");
  Titre = Q(EcrImpEleveListeImpressionListeDesEtudiants);
  TitrePage = EcrImpEleveListeListeDesEtudiants.Texte();
  ColonneFamille = "ColEleveFamille";
  ColonneVisible = "ColEleveVisible";
  if (Decomptes()[2] == 0) MessageRefus = Q(SupImpressionAucuneDonneeAImprimer);
}

std::array<uint32_t, 3> TFicheImpEleveListe::Decomptes() {
  return DecomptesDuGenreListe(kGenreListeEleves);
}

std::vector<uint32_t> TFicheImpEleveListe::ElevesAImprimer(int choix) {
  TCardinalDynArray numeros;
  TListeImp::ListeEleves(uint8_t(choix), numeros);
  // Sorted here on the print's keys: the student list keeps its own order.
  const uint8_t cle1 = PreferencesTri().Eleves1, cle2 = PreferencesTri().Eleves2;
  std::vector<std::pair<std::pair<std::string, std::string>, uint32_t>> cles;
  cles.reserve(numeros.size());
  for (uint32_t e : numeros) cles.push_back({{CleEleve(cle1, e), CleEleve(cle2, e)}, e});
  std::stable_sort(cles.begin(), cles.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<uint32_t> eleves;
  eleves.reserve(cles.size());
  for (const auto& c : cles) eleves.push_back(c.second);
  return eleves;
}

TLigneRessourceImp TFicheImpEleveListe::Ligne(uint32_t eleve, uint32_t famille) {
  TLigneRessourceImp l;
  l.Ressource = eleve;
  const bool visible = EleveCourant().Visible != 0;
  auto& c = l.Cellules;
  TCelluleImp nom = CelluleTexte(Q(NomEleveCourant()));
  if (NombreClassesDeLEleveCourant() == 0) {
    nom.Couleur = kCouleurRouge;
    nom.Style = kStyleItalique;
  }
  c["ColEleveNom"] = nom;
  c["ColElevePrenom"] = CelluleTexte(Q(PrenomEleveCourant()));
  c["ColEleveNaissance"] = CelluleTexte(Q(DateNaissanceEleveCourant()));
  const QString sexe = Q(SexeEleveCourant(true));
  TCelluleImp s = CelluleImage(sexe.trimmed() == Q(SupAffEleveF) ? "SexeVenus" : "SexeMars", visible, sexe);
  s.TexteNB = sexe;
  c["ColEleveSexe"] = s;
  c["ColEleveClasse"] = CelluleTexte(Q(TexteClassesEleveCourant()));
  c["ColEleveTD"] = CelluleTexte(Q(TexteTDEleveCourant()));
  c["ColEleveOption"] = CelluleTexte(Q(TexteOptionsEleveCourant()));
  c["ColEleveMajeur"] = CelluleTexte(Q(MajeurEleveCourant()));
  c["ColEleveNoNation"] = CelluleTexte(Q(NumeroNationalEleveCourant()));
  c["ColEleveFamille"] = CelluleTexte(RubriquesRessourceCourante(famille, GF_Eleves));
  c["ColEleveGroupes"] = CelluleTexte(Q(TexteGroupesEleveCourant()));
  c["ColEleveProprietaire"] = CelluleTexte(Q(ProprietaireEleveCourant()));
  // The days the student list shows: its courses' weekdays over the user's
  // period, counted once a week.
  c["ColEleveNbJoursPresent"] =
      CelluleTexte(Q(TexteNombreJoursPresenceEleveCourant()), Qt::AlignRight | Qt::AlignVCenter);
  c["ColEleveEmail"] = CelluleTexte(Q(EmailEleveCourant()));
  c["ColEleveIdentifiant"] = CelluleTexte(Q(IdentifiantEleveCourant()).trimmed());
  c["ColEleveCivilite"] = CelluleTexte(Q(CiviliteEleveCourant()));
  c["ColEleveVisible"] = CelluleImage("Oeil", visible, Q(EcrImpMatiereListeEstImprimable));
  c["ColElevePubliable"] = CelluleImage("Publiable", EstPublieEleveCourant(), QStringLiteral("X"));
  c["ColEleveSMS"] = CelluleImage("CocheVerte", AvecReceptionSMSEleveCourant(), QStringLiteral("X"));
  return l;
}

std::vector<TLigneRessourceImp> TFicheImpEleveListe::Lignes(int choix) {
  const uint32_t famille = NomFamilleAfficheeImp(GF_Eleves).isEmpty() ? 0 : FamilleAfficheeImp(GF_Eleves);
  std::vector<TLigneRessourceImp> lignes;
  TPositionXi position(XiEleve);
  for (uint32_t e : ElevesAImprimer(choix))
    if (XiLire(XiEleve, e)) lignes.push_back(Ligne(e, famille));
  return lignes;
}

}  // namespace vt
