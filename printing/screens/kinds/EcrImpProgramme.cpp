/*
 * Prints teaching programmes, one list per programme, with a framed row for each content. The
 * screen gathers programme numbers from the data choice and its radio buttons, then hands them to
 * the printable through FixerProgrammes when a run starts. Debuter turns each number into a
 * TListeDeProgrammes and sets the page breaks; the heading and row methods then work on whichever
 * list ListeCourante gives. A height method and the method that draws the same part must stay in
 * step, since one announces the room the other uses. The options object is shared: the screen
 * writes it and Debuter reads it.
 */
#include "printing/screens/kinds/EcrImpProgramme.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "data/programmes/SupDocumentJoint.h"
#include "data/programmes/SupProgramme.h"
#include "data/programmes/SupProgrammeContenu.h"
#include "data/textes/TextesRessources.h"
#include "database/xi/Xi.h"
#include "foundation/serialisation/Proprietes.h"
#include "printing/DessinImp.h"
#include "printing/rules/TextesImpression.h"
#include "printing/screens/kinds/TexteSurLaLargeur.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/ListesImpression.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/screens/kinds/ImpressionListeRessources.h"
#include "printing/screens/kinds/rules/ProgrammeImpression.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
constexpr uint8_t kGenreEnseignantsProgramme = uint8_t(TypeGenreRessource::Professeur);
// Columns: session numbers, number of sessions, title, description, attachments.
constexpr int32_t kColonnesProgramme = 5;
// The weights add up to 135, so the description and the attachments each weigh 50/135, about 37%,
// and the session count 5/135, about 4%.
constexpr int32_t kPoidsProgramme[kColonnesProgramme] = {10, 5, 20, 50, 50};
}  // namespace

// ---- Options ----------------------------------------------------------------------------------

void TOptionsProgramme::Charger(const TProprietes& p) {
  // A key missing from the properties leaves its field as it was, which is false in a fresh
  // object.
  TOptionsImprimableListe::Charger(p);
  if (p.Existe("PrgSelectionne")) PrgSelectionne = p.LireBoolean("PrgSelectionne", PrgSelectionne);
  if (p.Existe("SdpApresEnseignant")) SdpApresEnseignant = p.LireBoolean("SdpApresEnseignant", SdpApresEnseignant);
  if (p.Existe("SdpApresProgramme")) SdpApresProgramme = p.LireBoolean("SdpApresProgramme", SdpApresProgramme);
}

// The three keys must stay spelled as in Charger; if one side changes, Charger no longer finds the
// key and the stored choice is lost.
void TOptionsProgramme::Sauver(TProprietes& p) const {
  TOptionsImprimableListe::Sauver(p);
  p.DefinirValeur("PrgSelectionne", ValeurPropDepuisBoolean(PrgSelectionne));
  p.DefinirValeur("SdpApresEnseignant", ValeurPropDepuisBoolean(SdpApresEnseignant));
  p.DefinirValeur("SdpApresProgramme", ValeurPropDepuisBoolean(SdpApresProgramme));
}

// ---- One programme's list ---------------------------------------------------------------------

TListeDeProgrammes::TListeDeProgrammes(uint32_t programme, bool unDocumentParRessource, bool sautParProgramme,
                                       bool sautParEnseignant)
    : programme_(programme), enseignant_(RessourceDuProgramme(programme)) {
  TCardinalDynArray contenus;
  ContenusDuProgrammeSelonIndex(programme, contenus, IndexContenuProgrammeNoOrdre);
  contenus_.assign(contenus.begin(), contenus.end());
  // Debuter passes sautParProgramme already combined with the teacher break, so there a name with
  // the programme implies that the teacher flag is set too.
  nomAvecProgramme_ = unDocumentParRessource && sautParProgramme;
  nomAvecEnseignant_ = unDocumentParRessource && sautParEnseignant;
  // A programme without content still counts one line, so the list is not finished before it
  // starts; ImprimerLignes steps over that line.
  NombreLignes = contenus_.empty() ? 1 : int32_t(contenus_.size());
}

// With teacher "A" and programme "P" the name is "A - P" when programmes are split, "A" when only
// teachers are, and empty when neither flag is set.
std::string TListeDeProgrammes::Nom() const {
  if (!nomAvecProgramme_ && !nomAvecEnseignant_) return {};
  std::string enseignant;
  TCleUnique::CleRessource(enseignant_, " ", enseignant);
  return nomAvecProgramme_ ? enseignant + " - " + NomProgramme(programme_) : enseignant;
}

std::string TListeDeProgrammes::Titre() const {
  // EstSuite() is read at each call, so the title is built afresh instead of being stored, and the
  // measuring and writing methods both get the text for the list's present state.
  return impprogramme::TitreProgramme(NomCompletProfesseur(enseignant_, false, true), NomProgramme(programme_),
                                      TexteProfesseursDuProgramme(programme_), TexteMatiereProgramme(programme_),
                                      EstSuite(), ImpressionSuiteEntreParentheses.Texte());
}

bool TListeDeProgrammes::ContenuCourant(uint32_t& contenu) const {
  // The bound is the content vector and not NombreLignes, which is 1 for an empty programme. On
  // false, contenu is left untouched.
  if (LigneCourante < 0 || size_t(LigneCourante) >= contenus_.size()) return false;
  contenu = contenus_[size_t(LigneCourante)];
  return true;
}

// ---- The printable ----------------------------------------------------------------------------

TImprimableProgramme::TImprimableProgramme(TRapport& rapport)
    : TImprimableListe(rapport, std::make_unique<TOptionsProgramme>()) {}

void TImprimableProgramme::FixerProgrammes(std::vector<uint32_t> programmes) {
  programmes_ = std::move(programmes);
  // The flag only ever gathers true while rows are drawn, so it has to be cleared when a new set
  // of programmes arrives.
  piecesJointes_ = false;
}

void TImprimableProgramme::Debuter() {
  // Starting again rebuilds every list; without this the lists of an earlier start would be
  // printed as well.
  Sources.Vider();
  const TOptionsProgramme& o = OptionsProgramme();
  std::vector<uint32_t> enseignants;
  // One teacher per programme, repeats kept, so that an index in enseignants is also the index in
  // programmes_ and in the result of NouvellesPages.
  for (uint32_t p : programmes_) enseignants.push_back(RessourceDuProgramme(p));
  const auto nouvelles =
      impprogramme::NouvellesPages(enseignants, {o.SdpApresEnseignant, o.SdpApresProgramme});
  const bool parRessource = UnDocumentParRessource();
  for (size_t i = 0; i < programmes_.size(); ++i) {
    auto liste = std::make_unique<TListeDeProgrammes>(programmes_[i], parRessource,
                                                      o.SdpApresProgramme && o.SdpApresEnseignant,
                                                      o.SdpApresEnseignant);
    // The page flag of a list tells what follows it: the next programme's
    // break is set on this one.
    const bool suivanteNouvelle = i + 1 < nouvelles.size() && nouvelles[i + 1];
    // If nouvelles holds false at 1 and true at 2, list 0 is followed on the same page and list 1
    // asks for a new one. The last list has no successor and stays kListeALaSuite.
    liste->Drapeaux = suivanteNouvelle ? kListeNouvellePageSuivante : kListeALaSuite;
    Sources.Ajouter(std::move(liste), false);
  }
  AdapterPolices();
  TImprimableListe::Debuter();
}

void TImprimableProgramme::PreparerColonnes(TBlocImpression& bloc) {
  TImprimableListe::PreparerColonnes(bloc);
  TListe* liste = ListeCourante();
  if (!liste) return;
  // The column identifiers 0 to 4 are also the indexes used with RectCellule and textes, so the
  // order of the weights is the order of the values in Decouper.
  for (int32_t i = 0; i < kColonnesProgramme; ++i) liste->Colonnes().AjouterColonne(i, kPoidsProgramme[i], kColonneProportionnelle);
  liste->Colonnes().RepartirLargeur();
}

// Measures the title without drawing it, then adds half a line of space and one full line. With a
// line height of 45 the half is 22.5, rounded to 23, so 68 is added to the title.
int32_t TImprimableProgramme::HauteurEnteteListe(TBlocImpression& bloc, bool) {
  QPainter& p = PeintreEntete(*this, bloc, false);
  const auto* l = dynamic_cast<const TListeDeProgrammes*>(ListeCourante());
  const int32_t titre = l ? EcrireTexteSurLaLargeur(p, bloc.RectLignes(0, 1), Q(l->Titre()), false) : 0;
  return titre + int32_t(std::lround(Options().HauteurLigne() / 2.0)) + Options().HauteurLigne();
}

void TImprimableProgramme::ImprimerEnteteListe(TBlocImpression& bloc, bool) {
  QPainter& p = PeintreEntete(*this, bloc, true);
  const auto* l = dynamic_cast<const TListeDeProgrammes*>(ListeCourante());
  if (!l) return;
  // The title may wrap, so its real height is added before the next RectLignes call, which must
  // start below it.
  bloc.HauteurUtilisee += EcrireTexteSurLaLargeur(p, bloc.RectLignes(0, 1), Q(l->Titre()), true);
  bloc.HauteurUtilisee += int32_t(std::lround(bloc.HauteurLigne() / 2.0));
  // The message replaces the column titles. HauteurEnteteListe makes no distinction between the
  // two cases and counts one line for either.
  if (l->SansContenu()) {
    QFont normale = p.font();
    normale.setBold(false);
    p.setFont(normale);
    EcrireTexteCellule(p, bloc.RectLignes(0, 1), ".", true, kAlignCentre, kAlignGauche,
                       Q(SupImprimableProgrammeAucuneSeance));
    bloc.AvancerLignes(1, false);
    return;
  }
  ImprimerLigneTitres(bloc,
                      {Q(SupImprimableProgrammeNumero), Q(SupImprimableProgrammeNombre), Q(SupImprimableProgrammeTitre),
                       Q(SupImprimableProgrammeDescription), Q(SupImprimableProgrammePiecesJointes)},
                      kAlignCentre);
}

// Wraps the five texts of the current content and returns the line count of the longest one. It
// returns 0 when there is no current content, with textes still holding five empty lists;
// otherwise the result is at least 1.
int32_t TImprimableProgramme::Decouper(TBlocImpression& bloc, std::vector<QStringList>& textes, uint32_t& contenu) {
  textes.assign(kColonnesProgramme, {});
  const auto* l = dynamic_cast<const TListeDeProgrammes*>(ListeCourante());
  if (!l || !l->ContenuCourant(contenu)) return 0;
  QPainter& p = PeintreDuBloc(bloc);
  // The font must be in place before DecouperTexte runs, since the wrapping depends on the painter
  // it is given.
  AppliquerPolice(bloc);
  const QString valeurs[kColonnesProgramme] = {Q(TexteNumerosSeancesContenu(contenu)),
                                      QString::number(NombreSeancesContenu(contenu)), Q(NomContenu(contenu)),
                                      Q(DescriptionContenu(contenu)), Q(TexteDocumentsDuContenu(contenu))};
  int32_t lignes = 1;
  for (int32_t i = 0; i < kColonnesProgramme; ++i) {
    const TRectImp r = RectSansMarges(bloc.RectCellule(0, i), true, false);
    // The number of sessions is kept as a single piece, so a narrow column never splits its digits
    // over two lines.
    if (i == 1)
      textes[size_t(i)] = QStringList{valeurs[i]};
    else
      TDessinImp::DecouperTexte(p, valeurs[i], textes[size_t(i)], " ", std::max(1, r.Largeur()));
    // With pieces of 1, 1, 2, 6 and 3 lines the row needs 6.
    lignes = std::max<int32_t>(lignes, int32_t(textes[size_t(i)].size()));
  }
  return lignes;
}

// Works out the height from a fresh wrapping at each call, so it follows the current line of the
// list. ImprimerLignes uses it both to test the room left and to size the row.
int32_t TImprimableProgramme::HauteurLigneListe(TBlocImpression& bloc) {
  TListe* l = ListeCourante();
  if (!l || l->LignesTerminees()) return 0;
  std::vector<QStringList> textes;
  uint32_t contenu = 0;
  const int32_t lignes = std::max(1, Decouper(bloc, textes, contenu));
  const TRectImp modele{0, 0, 100, Options().HauteurLigne()};
  // Only the top inset of a model rectangle is read, and it is doubled to stand for top and
  // bottom. With a line height of 40 and an inset of 5, a row of 3 lines takes 3 * 40 + 10 = 130.
  const int32_t marges = 2 * (RectSansMarges(modele, false, true).Haut - modele.Haut);
  return lignes * Options().HauteurLigne() + marges;
}

// Draws rows while they fit. A row that does not fit stays the current line, so a later call
// resumes with it.
bool TImprimableProgramme::ImprimerLignes(TBlocImpression& bloc, bool) {
  auto* l = dynamic_cast<TListeDeProgrammes*>(ListeCourante());
  if (!l || l->LignesTerminees()) return false;
  // A programme without content has only its message, written with the heading.
  if (l->SansContenu()) {
    // Consuming the single counted line is what ends the list.
    l->LigneSuivante();
    return true;
  }
  while (!l->LignesTerminees() && Tient(bloc, HauteurLigneListe(bloc))) {
    std::vector<QStringList> textes;
    uint32_t contenu = 0;
    const int32_t lignes = Decouper(bloc, textes, contenu);
    if (lignes > 0) {
      QPainter& p = PeintreDuBloc(bloc);
      const int32_t h = Options().HauteurLigne();
      const int32_t hauteur = HauteurLigneListe(bloc);
      // The block's line height becomes that of the whole row, so that RectCellule(0, i) covers
      // every wrapped line and AvancerLignes(1) moves past all of them. HauteurLigneListe reads
      // the options' height instead, so it is not affected.
      bloc.FixerHauteurLigne(hauteur);
      // Bold is removed after the HauteurLigneListe call above, because that call goes through
      // Decouper and applies the block's font again.
      QFont normale = p.font();
      normale.setBold(false);
      p.setFont(normale);
      p.setPen(Qt::black);
      for (int32_t i = 0; i < kColonnesProgramme; ++i) {
        const TRectImp cellule = bloc.RectCellule(0, i);
        // These are the margins HauteurLigneListe added, so the longest text fills the inner
        // height exactly.
        const TRectImp interieur = RectSansMarges(cellule, false, true);
        for (int32_t k = 0; k < int32_t(textes[size_t(i)].size()); ++k) {
          TRectImp r = interieur;
          // With h at 40, the third piece (k = 2) starts 80 below the inner top.
          r.Haut = interieur.Haut + k * h;
          r.Bas = r.Haut + h;
          EcrireTexteCellule(p, r, ".", true, kAlignCentre, i == 1 ? kAlignDroite : kAlignGauche,
                             textes[size_t(i)][k]);
        }
        TDessinImp::DessinerBordures(p, cellule, kBordCadre);
      }
      // Column 4 holds the attachments. Its first piece is tested too, because wrapping an empty
      // text may still give one empty string.
      if (!textes[4].isEmpty() && !textes[4].front().isEmpty()) piecesJointes_ = true;
      bloc.AvancerLignes(1, false);
      // Back to the ordinary line height, so that what the block measures next is not sized like
      // this row.
      bloc.FixerHauteurLigne(h);
    }
    // The line advances even when Decouper returned 0; otherwise the loop would test the same line
    // again.
    l->LigneSuivante();
  }
  return true;
}

// ---- The screen -------------------------------------------------------------------------------

TPortsImpressionProgramme& PortsImpressionProgramme() {
  // A single instance shared by all callers; its function stays empty until someone assigns it,
  // hence the test before the call in the constructor.
  static TPortsImpressionProgramme ports;
  return ports;
}

TFicheImpProgramme::TFicheImpProgramme(QWidget* parent) : TFicheImpressionListe(parent) {
  Taille = {555, 535};
  Intituler("FicheImpProgramme", EcrImpProgrammeTitreFenetre, EcrImpProgrammeTitrePage);
  const std::array<uint32_t, 3> n = DecomptesDuGenreRessource(kGenreEnseignantsProgramme);
  // The refusal depends on the count at index 2, the last data choice, which is also the one
  // ApresChargement finally falls back on.
  if (n[2] == 0) MessageRefus = Q(ImpressionAucuneDonneeAImprimer);
  if (n[0] > 0 && PortsImpressionProgramme().ProgrammesSelectionnes)
    selectionnes_ = PortsImpressionProgramme().ProgrammesSelectionnes();
}

std::unique_ptr<TRapportListeVT> TFicheImpProgramme::CreerRapport() {
  return CreerRapportEtImprimable<TRapportListeVT>(imprimable_);
}

void TFicheImpProgramme::ApresChargement() {
  decomptes_ = DecomptesDuGenreRessource(kGenreEnseignantsProgramme);
  TQLSkinImprimanteListe* panneau = Panneau();
  FixerDecomptes(*panneau, decomptes_);
  // The stored choice falls back on what has data.
  int choix = panneau->ChoixDonnees();
  // The two tests run in sequence. Counts {0, 0, 12} lead a stored choice 0 to 1 and then to 2,
  // while {0, 3, 12} stop at 1.
  if (choix == 0 && decomptes_[0] == 0) choix = 1;
  if (choix == 1 && decomptes_[1] == 0) choix = 2;
  panneau->FixerChoixDonnees(choix);

  auto* groupe = new QGroupBox(" " + Q(EcrImpProgrammeDonnees).trimmed() + " ");
  auto* colonne = new QVBoxLayout(groupe);
  leProgramme_ = new QRadioButton(Q(EcrImpProgrammeLeProgramme), groupe);
  leProgramme_->setObjectName("RBLeProgramme");
  enseignants_ = new QRadioButton(Q(EcrImpProgrammeEnseignants), groupe);
  enseignants_->setObjectName("RBEnseignant");
  colonne->addWidget(leProgramme_);
  colonne->addWidget(enseignants_);
  auto* contenu = new QGroupBox(" " + Q(EcrImpProgrammeSautDePage) + " ");
  auto* colonne2 = new QVBoxLayout(contenu);
  apresEnseignant_ = new QCheckBox(Q(EcrImpProgrammeApresEnseignant), contenu);
  apresEnseignant_->setObjectName("CBSdpApresProf");
  apresProgramme_ = new QCheckBox(Q(EcrImpProgrammeApresProgramme), contenu);
  apresProgramme_->setObjectName("CBSdpApresProg");
  colonne2->addWidget(apresEnseignant_);
  colonne2->addWidget(apresProgramme_);
  panneau->PlacerDansOptions(groupe);
  panneau->PlacerDansOptions(contenu);

  TOptionsProgramme& o = imprimable_->OptionsProgramme();
  leProgramme_->setEnabled(!selectionnes_.empty());
  {
    // Filling the controls must not send toggled signals, so the option is written back by hand
    // below: a stored PrgSelectionne cannot hold when no programme is selected.
    const QSignalBlocker b1(leProgramme_), b2(enseignants_), b3(apresEnseignant_), b4(apresProgramme_);
    leProgramme_->setChecked(o.PrgSelectionne && leProgramme_->isEnabled());
    enseignants_->setChecked(!leProgramme_->isChecked());
    apresEnseignant_->setChecked(o.SdpApresEnseignant);
    apresProgramme_->setChecked(o.SdpApresProgramme);
    o.PrgSelectionne = leProgramme_->isChecked();
  }
  // The two radio buttons share a parent and exclude each other, so this signal also fires when
  // the other one is picked.
  connect(leProgramme_, &QRadioButton::toggled, this, [this] {
    imprimable_->OptionsProgramme().PrgSelectionne = leProgramme_->isChecked();
    Activer();
  });
  connect(apresEnseignant_, &QCheckBox::toggled, this, [this](bool coche) {
    imprimable_->OptionsProgramme().SdpApresEnseignant = coche;
    Activer();
  });
  // No control depends on this box, so Activer is not needed here.
  connect(apresProgramme_, &QCheckBox::toggled, this,
          [this](bool coche) { imprimable_->OptionsProgramme().SdpApresProgramme = coche; });
  Activer();
}

// Keeps the controls consistent: the programme break needs the teacher break, which needs the
// teachers' mode. Disabling a box changes neither its tick nor the stored option.
void TFicheImpProgramme::Activer() {
  const bool parEnseignant = enseignants_ && enseignants_->isChecked();
  apresEnseignant_->setEnabled(parEnseignant);
  apresProgramme_->setEnabled(apresEnseignant_->isEnabled() && apresEnseignant_->isChecked());
  // The teachers' data choice only counts for the programmes of teachers.
  for (int i = 0; i < 3; ++i)
    if (QRadioButton* b = Panneau()->BoutonDonnees(i)) b->setEnabled(parEnseignant && (i == 2 || decomptes_[size_t(i)] > 0));
}

// Follows the order of the teachers and then of their programmes, not that of the selection. In
// selected mode the teachers still come from the data choice, so a selected programme is kept only
// if one of them has it.
std::vector<uint32_t> TFicheImpProgramme::ProgrammesAImprimer() const {
  const bool seulementSelectionnes =
      leProgramme_ && leProgramme_->isChecked() && leProgramme_->isEnabled() && !selectionnes_.empty();
  TCardinalDynArray enseignants;
  TListeImp::ListeRessources(kGenreEnseignantsProgramme, uint8_t(Panneau()->ChoixDonnees()), enseignants);
  std::vector<uint32_t> programmes;
  for (uint32_t e : enseignants) {
    TCardinalDynArray siens;
    ProgrammesDeLaRessource(e, siens);
    for (uint32_t p : siens)
      if (!seulementSelectionnes || std::find(selectionnes_.begin(), selectionnes_.end(), p) != selectionnes_.end())
        programmes.push_back(p);
  }
  return programmes;
}

bool TFicheImpProgramme::Imprimer(int numeroBouton) {
  // Must come first: the function below uses imprimable_, which stays null until CreerRapport has
  // run, and reads the panel.
  Construire();
  return Rapport()->ExecuterAvecPatience(numeroBouton == 1, [&] {
    imprimable_->FixerProgrammes(ProgrammesAImprimer());
  });
}

void EnregistrerImpressionProgramme() {
  EnregistrerFicheImpression<TFicheImpProgramme>("TFicheImpProgramme");
}

}  // namespace vt
