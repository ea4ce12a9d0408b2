/*
 * Prints the table of subject contributions for the resources picked in a print screen. Imprimer
 * drives the run: it measures the report's font and page, derives the columns and their widths
 * from the view mode, turns the chosen resources into paginated rows and starts the report. The
 * printable holds these rows and columns; PositionnerArticle sets its current row, and each
 * column's routine draws that row's cell or a title. The order counts, since widths need the font,
 * the pagination needs the measured rows per page, and both must be ready before the report runs.
 */
#include "printing/screens/curriculum/EcrImpDiplomeCursus.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QPainter>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/xi/Xi.h"
#include "foundation/serialisation/Proprietes.h"
#include "foundation/services/CrochetsEcrans.h"
#include "printing/DessinImp.h"
#include "printing/listes/FinDeRapport.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/ListesImpression.h"
#include "printing/rules/TextesImpression.h"
#include "printing/screens/kinds/EcrImpOccupationMatiere.h"
#include "printing/screens/kinds/ImpressionListeRessources.h"
#include "screens/curriculum/rules/ApportsDiplomes.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"

namespace vt {

namespace {
using impdiplome::TColonneApport;
using C = TColonneApport;

inline const TChaineRessource ApportImp_Diplome{"SupConstDiplome2", "Diplôme"};

constexpr uint8_t kGenreDiplomes = uint8_t(TypeGenreRessource::Classe);

// A column's width: 1.2 times a run of that many "x" in the report's font.
int32_t LettresDeLaColonne(C c) {
  switch (c) {
    case C::Typologie: return 13;
    case C::Duree: return 18;
    case C::Coche: return 6;
    case C::Periode: return 17;
    default: return 30;
  }
}

// The diplomas, TD groups and options of a data choice, each once.
std::vector<uint32_t> RessourcesDuChoix(int choix) {
  TCardinalDynArray relations;
  TListeImp::ListeRelations(kGenreDiplomes, uint8_t(choix), relations);
  const TCardinalDynArray r = TRelationRessources::RessourcesDesRelations(relations);
  return {r.begin(), r.end()};
}

// Counts only resources of the diploma kind, so a choice of one diploma with four TD groups gives
// 1. ActualiserCase relies on this to tell whether a page break between diplomas can occur.
size_t DiplomesDuChoix(int choix) {
  TCardinalDynArray r;
  TListeImp::ListeRessources(kGenreDiplomes, uint8_t(choix), r);
  return size_t(std::count_if(r.begin(), r.end(), [](uint32_t n) { return TRessource::Genre(n) == TypeGenreRessource::Classe; }));
}
}  // namespace

QFont PoliceDuRapport(const TImprimableListe& imprimable, bool gras) {
  const TPoliceImpression& police = imprimable.Options().Police;
  QFont f(Q(police.Nom));
  // Qt refuses point sizes of zero or less, so such a size becomes 1.
  f.setPointSize(std::max(police.TailleSouhaitee, 1));
  f.setBold(gras);
  return f;
}

// The advance is in pixels at the font's resolution: dividing by the dots per inch gives inches,
// and 254 turns them into tenths of a millimetre. With 96 pixels at 96 dpi, a factor of 1.0 gives
// 254 and 1.2 gives 304.8, rounded up to 305 so that the column is not narrower than its text.
int32_t LargeurEnDixiemes(const QFontMetricsF& mesure, const QString& texte, double facteur) {
  return int32_t(std::ceil(facteur * mesure.horizontalAdvance(texte) * 254.0 / mesure.fontDpi()));
}

// ---- The rows ---------------------------------------------------------------------------------

std::vector<impdiplome::TLigneApportImp> LignesApportsAImprimer(const std::vector<uint32_t>& ressources,
                                                                int32_t mode, bool modules) {
  using S = TypeStructureTypologie;
  TReglagesApports reglages;
  reglages.Ordre = OrdreCumulApports(mode, modules);
  reglages.Profondeur = 3;
  reglages.CompatiblesSeulement = ParametresUtilisateur().UECompatible();
  const std::vector<TLigneApportDiplome> lignes =
      ConstruireTableApports(FeuillesApportsDesRessources(ressources), reglages, RangsApportsDesTables());
  std::vector<impdiplome::TLigneApportImp> rangees;
  for (const TLigneApportDiplome& l : lignes) {
    // Lines the table marks as hidden take no print row, so row numbers follow the printed lines
    // and not the table's.
    if (!l.Visible) continue;
    impdiplome::TLigneApportImp x;
    x.Genre = uint8_t(l.Niveau);
    x.Diplome = TexteDiplomeApport(l, reglages.Ordre);
    x.Module = TexteModuleApport(l, reglages.Ordre);
    x.Matiere = TexteMatiereApport(l);
    x.Typologie = impdiplome::TypologieDuGroupe(l.Niveau, TexteTypologieApport(l), reglages.Ordre.Niveaux,
                                                SupConstAucun1.Texte());
    x.Duree = TCustomTime::MinutesVersTexte(l.Duree);
    x.Italique = l.Incompatible;
    // Only level 3 lines are contributions with a period and a tick; group lines leave both at
    // their defaults. The block gathers the facts, and PeriodeEtCoche decides from them which
    // period and which tick are shown.
    if (l.Niveau == 3) {
      impdiplome::TApportAImprimer a;
      a.Diplome = TRessource::Genre(l.Ressource) == TypeGenreRessource::Classe;
      const S structure = StructureApport(l.Typologie);
      a.StructureClasse = structure == S::ST_Classe;
      a.Incompatible = l.Incompatible;
      a.PeriodeLigne = PeriodeApport(l.Ressource, l.Apport).value_or(std::string());
      a.CocheLigne = CocheApport(l.Ressource, l.Apport) ? "COCHE_VERTE" : "";
      // A TD group or option whose contribution has the class structure also needs the period held
      // by its main resource. The reverse case follows: a diploma whose contribution has another
      // structure gets a period and a tick combined from its parts. In the other two cases only
      // the line's own values are passed.
      if (!a.Diplome && a.StructureClasse)
        a.PeriodeDuDiplome = PeriodeApport(RessourcePrincipale(l.Ressource), l.Apport).value_or(std::string());
      if (a.Diplome && !a.StructureClasse)
        std::tie(a.PeriodeCumulee, a.CocheCumulee) = PeriodeEtCocheDesParties(l.Ressource, l.Apport, structure);
      const impdiplome::TPeriodeCoche pc = impdiplome::PeriodeEtCoche(a);
      x.Periode = pc.Periode;
      x.Coche = pc.Coche;
    }
    rangees.push_back(std::move(x));
  }
  return rangees;
}

// ---- The printable ----------------------------------------------------------------------------

void TImprimableDiplomeCursus::DeclarerColonnes() {
  // LargeurUtileMm is in millimetres and Mesurees in tenths, hence the factor of 10: 190.5 mm
  // becomes 1905. Colonnes and Mesurees must be filled before this runs.
  const std::vector<int32_t> largeurs = impdiplome::LargeursApports(Mesurees, int32_t(LargeurUtileMm() * 10));
  for (size_t k = 0; k < Colonnes.size() && k < largeurs.size(); ++k) {
    // The filler only takes the rest of the width.
    if (Colonnes[k] == C::Remplissage) {
      // The filler is declared with a routine that draws nothing rather than left out, so that any
      // column after it keeps the number ColonnesRect uses.
      AjouterColonneRoutine([](TImprimableOldListe&, int32_t, uint16_t, int32_t, const TRectImp&, QPainter&) {},
                            largeurs[k]);
      continue;
    }
    // The routine keeps k, an index into Colonnes, so that list must not change between this
    // declaration and the end of the drawing.
    AjouterColonneRoutine([this, k](TImprimableOldListe&, int32_t, uint16_t nature, int32_t, const TRectImp& r,
                                    QPainter& p) { Dessiner(k, nature, r, p); },
                          largeurs[k]);
  }
}

void TImprimableDiplomeCursus::DessinerCoche(const TRectImp& r, QPainter& p, uint8_t coche, bool titre) {
  if (coche == impdiplome::kCocheAucune) return;
  if (EnNoirEtBlanc()) {
    FixerPoliceCellule(p, coche == impdiplome::kCocheGrise ? kCouleurGrise : kCouleurNoire, kStyleGras);
    EcrireTexte(p, r, QStringLiteral("."), true, Qt::AlignCenter, QStringLiteral(" V "));
    return;
  }
  TRectImp image = r;
  ReduireRect(image, 0.875);
  // The grey tick is the green one drawn grey.
  TDessinImp::DessinerImage(p, image, QColor(Qt::transparent), !titre && coche == impdiplome::kCocheGrise,
                            ImageColonne("CocheVerte"));
}

void TImprimableDiplomeCursus::Dessiner(size_t k, uint16_t nature, const TRectImp& r, QPainter& p) {
  const C colonne = Colonnes[k];
  const int32_t gauche = Qt::AlignLeft | Qt::AlignVCenter;
  if (nature & kNatureTitre) {
    // Indexed by the value of the TColonneApport enumerator, so the entries must stay in its
    // order. A null entry gives a title cell without text. The filler never gets here, as its own
    // routine draws nothing.
    const TChaineRessource* titres[] = {&ApportImp_Diplome, &ImpressionModule, &ImpressionMatiere, &ImpressionType,
                                        nullptr,           &ImpressionDuree,  &ImpressionPeriode};
    const TChaineRessource* titre = titres[size_t(colonne)];
    EcrireCellule(p, r, true, kCouleurNoire, kStyleGras, kCouleurArgent, 15, Qt::AlignCenter,
                  titre ? Q(*titre) : QString());
    if (colonne == C::Coche) DessinerCoche(r, p, impdiplome::kCocheVerte, true);
    return;
  }
  // courante_ counts from 1: row 1 reads Lignes[0], while 0 or a number past the end draws
  // nothing.
  if (courante_ < 1 || size_t(courante_) > Lignes.size()) return;
  const impdiplome::TLigneApportImp& l = Lignes[size_t(courante_ - 1)];
  const impdiplome::TCelluleApport c = impdiplome::CelluleApport(l.Genre, k, Colonnes, Modules);
  if (!c.Dessinee) return;
  TRectImp zone = r;
  // k counts from 0 and ColonnesRect from 1: with k = 1 and a span of 3, the cell covers columns 2
  // to 4.
  if (c.Etendue > 1) ColonnesRect(zone, int32_t(k) + 1, int32_t(k) + c.Etendue);
  // Built at the first row cell drawn and kept for the rest of the process, so a later change of
  // the default colours is not picked up.
  static const TJeuxCouleurs jeu = JeuCouleursDefaut();
  // Index 0 is plain white and the other indexes pick a shade of the palette. With an empty
  // palette, 6 becomes grey, 5 silver and any other light grey.
  const uint32_t fond = c.Fond == 0 ? kCouleurBlanche
                        : jeu.EstVide() ? (c.Fond == 6 ? kCouleurGrise : c.Fond == 5 ? kCouleurArgent : kCouleurGrisClair)
                                        : uint32_t(jeu.Teinte(c.Fond));
  const uint32_t encre = c.Encre == 0 ? kCouleurNoire : c.Encre == 1 ? kCouleurGrise : kCouleurBlanche;
  // An incompatible line in italics, but for its tick.
  const int32_t style = (c.Gras ? kStyleGras : 0) | (l.Italique && colonne != C::Coche ? kStyleItalique : 0);
  QString texte;
  int32_t format = gauche;
  switch (colonne) {
    case C::Diplome: texte = Q(l.Diplome); break;
    case C::Module: texte = Q(l.Module); break;
    case C::Matiere: texte = Q(l.Matiere); break;
    case C::Typologie: texte = Q(l.Typologie); break;
    case C::Duree:
      texte = Q(l.Duree);
      format = Qt::AlignRight | Qt::AlignVCenter;
      break;
    case C::Periode: texte = Q(l.Periode); break;
    default: format = Qt::AlignCenter; break;
  }
  EcrireCellule(p, zone, true, encre, style, fond, 15, format, texte);
  // Drawn after EcrireCellule so that the cell's background does not cover the tick. Group rows
  // have none.
  if (colonne == C::Coche && l.Genre == 3) DessinerCoche(zone, p, l.Coche, false);
}

// ---- The screen -------------------------------------------------------------------------------

TFicheImpDiplomeCursus::TFicheImpDiplomeCursus(QWidget* parent) : TFicheImpressionOldListe(parent) {
  Intituler("FicheImpDiplomeCursus", EcrImpDiplomeApportMatiereTitreFenetre,
            EcrAffApportMatiereListeApportMatiereParDiplome);
  // The window is 42 higher when the mode is not 0, the case in which ApresChargement leaves the
  // option box visible.
  const bool parDiplome = ModeApportsUtilisateur() != 0;
  Taille = {555, parDiplome ? 478 : 436};
  if (DecomptesDiplomes()[2] == 0) MessageRefus = Q(ImpressionAucuneDonneeAImprimer);
}

std::unique_ptr<TRapportListeVT> TFicheImpDiplomeCursus::CreerRapport() {
  return CreerRapportEtImprimable<TRapportOldListeVT>(imprimable_);
}

void TFicheImpDiplomeCursus::ApresChargement() {
  // Read before the box is placed, as the box takes its starting state from avecUnParPage_.
  // Without a property set the option stays off.
  if (const TProprietes* p = ProprietesDefinition) avecUnParPage_ = p->LireBoolean("AvecUnDiplomeParPage", false);
  FixerDecomptes(*Panneau(), DecomptesDiplomes());
  option_ = Panneau()->PlacerCasesDansOptions(
      Q(ImpressionOption), "GroupBoxOption",
      {{unParPage_, Q(EcrImpDiplomeApportMatiereUnDiplomeParPage), "CheckBoxUnDipliomeParPage", avecUnParPage_}});
  // Only when the diploma is the first grouping.
  option_->setVisible(ModeApportsUtilisateur() != 0);
  // Another data choice can change the number of diplomas, so each button that exists refreshes
  // the box; a missing one is skipped.
  for (int i = 0; i < 3; ++i)
    if (QAbstractButton* b = Panneau()->BoutonDonnees(i)) connect(b, &QAbstractButton::clicked, this, [this] { ActualiserCase(); });
  ActualiserCase();
}

void TFicheImpDiplomeCursus::ActualiserCase() {
  if (unParPage_) unParPage_->setEnabled(DiplomesDuChoix(Panneau()->ChoixDonnees()) > 1);
}

void TFicheImpDiplomeCursus::done(int resultat) {
  TFicheImpressionListe::done(resultat);
  // The option after the report's.
  if (TProprietes* p = ProprietesDefinition) p->DefinirValeur("AvecUnDiplomeParPage", ValeurPropDepuisBoolean(avecUnParPage_));
}

bool TFicheImpDiplomeCursus::Imprimer(int numeroBouton) {
  Construire();
  TRapportOldListeVT& rapport = *Rapport();
  TImprimableDiplomeCursus& imp = *imprimable_;
  const TFinDeRapport fin{rapport, [&imp] {
    imp.Lignes.clear();
    // The contributions display shows the table again.
    ActualiserAffichageCourant();
  }};
  rapport.AfficherPatience(3);
  imp.OptionsOld().LignesEntete = 1;
  rapport.Mesurer();
  const int32_t L = std::max(imp.OptionsOld().LignesParPage, 1);

  const int32_t mode = ModeApportsUtilisateur();
  const bool modules = ModulesApportsUtilisateur();
  imp.Modules = modules;
  imp.Colonnes = impdiplome::ColonnesApports(mode, modules);
  const QFontMetricsF mesure(PoliceDuRapport(imp, false));
  // Cleared first, since a second print from the same screen would add its widths after the
  // earlier ones. The filler gets no entry here; LargeursApports works out its width from the
  // usable width of the page.
  imp.Mesurees.clear();
  for (C c : imp.Colonnes)
    if (c != C::Remplissage) imp.Mesurees.push_back(LargeurEnDixiemes(mesure, QString(LettresDeLaColonne(c), QLatin1Char('x')), 1.2));
  imp.Lignes = impdiplome::PaginerApports(LignesApportsAImprimer(RessourcesDuChoix(Panneau()->ChoixDonnees()), mode, modules),
                                          avecUnParPage_, mode, L);
  return rapport.Imprimer(numeroBouton == 1, int32_t(imp.Lignes.size()));
}

}  // namespace vt
