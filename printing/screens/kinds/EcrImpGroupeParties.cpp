/*
 * Prints groups with a title row and a two-column table of components and headcounts. The screen
 * loads its options into check boxes, and Imprimer then gathers the groups, measures their texts
 * to size the columns, and has them cut into typed rows. Those rows are stored in the printable,
 * which draws them one cell at a time according to their kind. Construire must run before
 * imprimable_ is used, and the options are written back to the print definition when the screen
 * closes.
 */
#include "printing/screens/kinds/EcrImpGroupeParties.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "database/xi/Xi.h"
#include "foundation/serialisation/Proprietes.h"
#include "printing/dialogs/FicheImpressionPortees.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/ListesImpression.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/rules/TextesImpression.h"
#include "printing/screens/kinds/ImpressionListeRessources.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
constexpr uint8_t kListeGroupesParties = 6;
}  // namespace

// Draws rows prepared beforehand: the screen sets Gauche, Droite and AvecTexte, then fills Lignes.
// For each cell the print list runs the column's routine, which draws the row last given to
// PositionnerArticle.
class TImprimableGroupeParties : public TImprimableOldListe {
 public:
  using TImprimableOldListe::TImprimableOldListe;
  std::vector<impgroupes::TLignePartie> Lignes;
  int32_t Gauche = 0, Droite = 0;  // tenths of a millimetre
  bool AvecTexte = true;

  void DeclarerColonnes() override {
    // The usable width is converted from millimetres to tenths, the unit of Gauche and Droite,
    // before LargeursParties settles the two widths.
    const auto [g, d] = impgroupes::LargeursParties(Gauche, Droite, int32_t(LargeurUtileMm() * 10));
    // k is captured by value because the routines run after this loop has ended.
    for (int32_t k = 1; k <= 2; ++k)
      AjouterColonneRoutine(
          [this, k](TImprimableOldListe&, int32_t, uint16_t nature, int32_t, const TRectImp& r, QPainter& p) {
            Dessiner(k, nature, r, p);
          },
          k == 1 ? g : d);
  }
  // Row numbers start at 1; Dessiner subtracts one to index Lignes.
  void PositionnerArticle(int32_t numero) override { courante_ = numero; }
  // The document's name is derived from the group held by the rows, with the lines per page
  // linking a page number to its rows.
  bool NomDocument(int32_t page, std::string& nom) override {
    return NomDocumentDesLignes(
        Lignes, [](const auto& l) { return l.Groupe; }, OptionsOld().LignesParPage, page, nom);
  }

 private:
  void Dessiner(int32_t k, uint16_t nature, const TRectImp& r, QPainter& p) {
    using namespace impgroupes;
    // Only data cells are drawn here. The initial 0 of courante_ is rejected, so nothing is drawn
    // before a row has been positioned; with 12 rows, numbers 1 to 12 are accepted and read
    // indexes 0 to 11.
    if (!(nature & kNatureDonnee) || courante_ < 1 || size_t(courante_) > Lignes.size()) return;
    const TLignePartie& l = Lignes[size_t(courante_ - 1)];
    const int32_t gauche = Qt::AlignLeft | Qt::AlignVCenter;
    switch (l.Genre) {
      case TitreGroupe:
        // The title runs over both columns, so it is written once, from column 1, in a copy of the
        // rectangle. Column 2 draws nothing for this kind, or it would paint over the title.
        if (k == 1) {
          TRectImp z = r;
          ColonnesRect(z, 1, 2);
          const QString texte = Q(l.Libelle) + (AvecTexte ? " - " + Q(l.Texte) : QString());
          EcrireCellule(p, z, true, kCouleurNoire, kStyleGras, kCouleurBlanche, 0, gauche, texte);
        }
        break;
      case EnteteComposantes:
        EcrireCellule(p, r, true, kCouleurNoire, kStyleGras, kCouleurArgent, 15, Qt::AlignCenter,
                      Q(k == 1 ? SupConstComposante1 : ImpressionEffectif));
        break;
      case Composante:
        EcrireCellule(p, r, true, kCouleurNoire, 0, kCouleurBlanche, 15,
                      k == 1 ? gauche : int32_t(Qt::AlignRight | Qt::AlignVCenter), Q(k == 1 ? l.Libelle : l.Effectif));
        break;
      case SansComposante:
        if (k == 1) EcrireCellule(p, r, false, kCouleurNoire, 0, kCouleurBlanche, 0, gauche,
                                  Q(EcrImpGroupePartiesAucuneComposante));
        break;
      default: break;
    }
  }
  int32_t courante_ = 0;
};

TFicheImpGroupeParties::TFicheImpGroupeParties(QWidget* parent) : TFicheImpressionOldListe(parent) {
  Taille = {555, 635};  // the options on their own tab of the panel
  Intituler("FicheImpGroupeParties", EcrImpGroupePartiesTitreFenetre, EcrImpGroupePartiesTitrePage);
  // The third count being zero means there is nothing to print, and the refusal message is set at
  // construction.
  if (DecomptesDuGenreListe(kListeGroupesParties)[2] == 0) MessageRefus = Q(SupImpressionAucuneDonneeAImprimer);
}

std::unique_ptr<TRapportListeVT> TFicheImpGroupeParties::CreerRapport() {
  return CreerRapportEtImprimable(imprimable_);
}

// The options are read before the boxes are made, since each box takes its initial state from the
// matching member. Without a print definition the defaults of the header stand.
void TFicheImpGroupeParties::ApresChargement() {
  if (ProprietesDefinition) {
    AvecCode = ProprietesDefinition->LireBoolean("AvecCode", true);
    AvecOcc = ProprietesDefinition->LireBoolean("AvecOcc", true);
    AvecEff = ProprietesDefinition->LireBoolean("AvecEff", true);
    UnGroupeParPage = ProprietesDefinition->LireBoolean("AvecUnRegroupementParPage", false);
  }
  FixerDecomptes(*Panneau(), DecomptesDuGenreListe(kListeGroupesParties));
  // Builds one titled frame of check boxes. The boxes and their labels are walked in step, so both
  // lists must have the same length and order; a missing label would read past the end of the
  // list.
  auto boite = [&](const TChaineRessource& titre, std::initializer_list<std::pair<QCheckBox**, bool*>> cases,
                   std::initializer_list<const TChaineRessource*> libelles) {
    auto* g = new QGroupBox(" " + Q(titre) + " ");
    auto* pile = new QVBoxLayout(g);
    auto libelle = libelles.begin();
    for (auto [c, valeur] : cases) {
      *c = new QCheckBox(Q(**libelle++), g);
      (*c)->setChecked(*valeur);
      // The slot keeps its own copy of the pointer, which leads to an option member of this
      // screen. It listens to clicked, which setChecked does not emit, so only the user's action
      // writes the option.
      bool* v = valeur;
      connect(*c, &QCheckBox::clicked, this, [v](bool coche) { *v = coche; });
      pile->addWidget(*c);
    }
    Panneau()->PlacerDansOptions(g);
  };
  static const TChaineRessource code{"SupConstCode1", "Code"};
  boite(EcrImpGroupePartiesRegroupInfos, {{&code_, &AvecCode}, {&occ_, &AvecOcc}, {&eff_, &AvecEff}},
        {&code, &SupConstOccupation1, &ImpressionEffectif});
  boite(ImpressionOption, {{&parPage_, &UnGroupeParPage}}, {&EcrImpGroupePartiesUnRegroupParPage});
}

// The options are stored whatever the result, cancelling included. The keys must stay the same as
// those read in ApresChargement; UnGroupeParPage is kept under "AvecUnRegroupementParPage".
void TFicheImpGroupeParties::done(int resultat) {
  TFicheImpressionListe::done(resultat);
  if (!ProprietesDefinition) return;
  ProprietesDefinition->DefinirValeur("AvecCode", ValeurPropDepuisBoolean(AvecCode));
  ProprietesDefinition->DefinirValeur("AvecOcc", ValeurPropDepuisBoolean(AvecOcc));
  ProprietesDefinition->DefinirValeur("AvecEff", ValeurPropDepuisBoolean(AvecEff));
  ProprietesDefinition->DefinirValeur("AvecUnRegroupementParPage", ValeurPropDepuisBoolean(UnGroupeParPage));
}

// Collects the data in the order ListeRessources gives it, with the title and texts already shaped
// by the current options. A group without components is kept, with an empty Composantes.
std::vector<impgroupes::TGroupeParties> TFicheImpGroupeParties::Groupes(int choix) const {
  TCardinalDynArray numeros;
  TListeImp::ListeRessources(uint8_t(TypeGenreRessource::Groupe), uint8_t(choix), numeros);
  std::vector<impgroupes::TGroupeParties> groupes;
  // The loop moves the resource table's current record at each XiLire, hence the position object
  // taken before it.
  TPositionXi position(XiRessource);
  for (uint32_t n : numeros) {
    // Numbers that cannot be read, or that belong to a resource of another kind, are left out.
    if (!XiLire(XiRessource, n) || XiRessource->genre != TypeGenreRessource::Groupe) continue;
    impgroupes::TGroupeParties g;
    g.Numero = n;
    g.Titre = LibelleGroupeCourant(AvecCode, true, false, " ", false, false);
    // Taken while the group is still the current record, ahead of the occupation and component
    // lookups, because the function has no resource number to go by.
    const std::string effectif = std::to_string(EffectifRessourceCourante());
    std::string texte;
    if (AvecOcc) {
      const TypeRessourceXi volumes = VolumesRessourceImp(n);
      texte = SupConstOccupation1.Texte() + " : " + TexteOccupationImp(n, volumes, true).toStdString();
    }
    // With both options and a headcount of 24, the occupation part is followed by " - ", the
    // headcount label and " : 24". With the headcount alone the dash is dropped, and with neither
    // option the text stays empty.
    if (AvecEff) texte += (texte.empty() ? "" : " - ") + ImpressionEffectif.Texte() + " : " + effectif;
    g.Texte = texte;
    TCardinalDynArray composantes;
    ComposantesDuGroupe(n, composantes);
    for (uint32_t c : composantes)
      g.Composantes.push_back({LibelleDiplomeSelonAffichage(c, false, GA_Liste), TexteEffectifRessource(c)});
    groupes.push_back(std::move(g));
  }
  return groupes;
}

// The groups are gathered once and serve both to measure the columns and to make the rows, so the
// widths match the printed texts.
bool TFicheImpGroupeParties::Imprimer(int numeroBouton) {
  Construire();
  TRapportOldListeVT& rapport = *Rapport();
  // One group a page is forced for this run only when each group makes its
  // own document.
  const bool parPage = UnGroupeParPage || imprimable_->UnDocumentParRessource();
  const auto groupes = Groupes(Panneau()->ChoixDonnees());
  // The columns as wide as their longest texts, bold italic at the print's size.
  QFont police(QString::fromStdString(imprimable_->Options().Police.Nom));
  // Qt rejects a point size of zero or less, so the size is held to at least 1.
  police.setPointSizeF(std::max(1, imprimable_->Options().Police.TailleSouhaitee));
  police.setBold(true);
  police.setItalic(true);
  const QFontMetricsF mesure(police);
  const double dixiemes = 254.0 / 72.0;  // a point in tenths of a millimetre
  // Converts an advance in the font's dots to tenths of a millimetre; the two 72s cancel out,
  // leaving 254 / dpi. At 96 dpi a text 100 dots wide gives 264.6, rounded up to 265, and the
  // margin of 20 (2 mm) added below makes 285, or 28.5 mm.
  const double echelle = dixiemes * 72.0 / mesure.fontDpi();
  double gauche = 0, droite = 0;
  for (const auto& g : groupes) {
    gauche = std::max(gauche, mesure.horizontalAdvance(Q(g.Titre + " - " + g.Texte)));
    for (const auto& c : g.Composantes) {
      gauche = std::max(gauche, mesure.horizontalAdvance(Q(c.Libelle)));
      droite = std::max(droite, mesure.horizontalAdvance(Q(c.Effectif)));
    }
  }
  // Room for at least five digits, so the headcount column keeps a usable width when the groups
  // have no component.
  droite = std::max(droite, mesure.horizontalAdvance(QStringLiteral("00000")));
  imprimable_->Gauche = int32_t(std::ceil(gauche * echelle)) + 20;
  imprimable_->Droite = int32_t(std::ceil(droite * echelle)) + 20;
  // With neither occupation nor headcount the title row is the title alone, without a trailing
  // dash.
  imprimable_->AvecTexte = AvecOcc || AvecEff;
  // The rows are cut inside the callback because they depend on LignesParPage, which is read when
  // ExecuterListeOld calls it and not earlier.
  return ExecuterListeOld(rapport, *imprimable_, numeroBouton, [&] {
    imprimable_->Lignes = impgroupes::LignesParties(groupes, imprimable_->OptionsOld().LignesParPage, parPage,
                                                    ImpressionSuiteEntreParentheses.Texte());
  });
}

}  // namespace vt
