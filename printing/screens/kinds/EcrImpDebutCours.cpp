/*
 * Prints, for each chosen teacher or diploma, a table of its course starts, and runs the form
 * where the user picks resources, columns, colours and page breaks. The form's Imprimer copies the
 * chosen resources and columns into the printable; Debuter then makes one list per resource, and
 * each list gathers its table as it is built. For the current list, PreparerColonnes fixes the
 * columns, and the header and line methods draw from what it left in imprimees_ and avecPeriode_,
 * so it has to run before them. The genre, 3 or 4, decides which resources are counted and printed
 * and which columns are offered.
 */
#include "printing/screens/kinds/EcrImpDebutCours.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "data/ressources/AccesRessources.h"
#include "data/textes/TextesRessources.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/RelationRessources.h"
#include "printing/DessinImp.h"
#include "printing/rules/TextesImpression.h"
#include "printing/screens/kinds/TexteSurLaLargeur.h"
#include "printing/listes/FormateurColonne.h"
#include "printing/listes/GestionnaireColonnes.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/ListeParametrable.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/ListesImpression.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/screens/kinds/SupImpDomaineDePresence.h"
#include "printing/screens/kinds/rules/ColonnesDebutCours.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "data/matieres/SupMatiere.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
// Used both to look up column titles and to create the column manager, so the printed headers and
// the editor draw on the same set of definitions.
constexpr uint8_t kSorteDebutCours = 28;

// Passed to the table's Remplir as the function that names a row from its key. A diploma with no
// label for the list display falls back to its plain resource name, so its row is not left blank.
std::string NomCle(uint32_t cle, bool diplome) {
  if (diplome) {
    const std::string libelle = LibelleDiplomeSelonAffichage(cle, false, GA_Liste);
    return libelle.empty() ? NomRessource(cle) : libelle;
  }
  std::string texte;
  TexteMatiere(cle, false, true, false, " ", texte);
  return texte;
}

// An identifier without a definition gives an empty title; its header cell is still drawn, only
// without text.
QString TitreLong(const std::string& id) {
  const auto d = RechercherDefinitionColonne(kSorteDebutCours, id);
  return d ? Q(LibelleLongColonne(*d)) : QString();
}

// Offers and locks columns by the rules of impdebutcours, which look at the column's identifier
// and the print's genre together: the same column can be judged differently for teachers and for
// diplomas.
class TGestionnaireColonnesDebutCours : public TGestionnaireColonnes {
 public:
  TGestionnaireColonnesDebutCours(TQLSkinTransfert* t, uint8_t sorte, TQLSkinListe* l, uint8_t genre)
      : TGestionnaireColonnes(t, sorte, l), genre_(genre) {}
  bool EstDisponible(const TypeDefinitionColonne& c) const override {
    return impdebutcours::ColonneOfferte(c.Identifiant.Texte(), genre_);
  }
  bool EstObligatoire(const TypeDefinitionColonne& c) const override {
    return impdebutcours::ColonneObligatoire(c.Identifiant.Texte(), genre_);
  }

 private:
  // Holds the form's genre_, 3 for teachers or 4 for diplomas.
  uint8_t genre_;
};
}  // namespace

// ---- One resource's list -----------------------------------------------------------------

TListeDeDebutCours::TListeDeDebutCours(uint32_t ressource, bool uneParPage) : ressource_(ressource) {
  Drapeaux = uneParPage ? kListeNouvellePageSuivante : kListeALaSuite;
  // The table is filled here, when the list is made, because the line count below is taken from
  // it.
  table_.Remplir(ressource, &NomCle);
  // A diploma whose parts the list does not show counts theirs in.
  if (TRessource::Genre(ressource) == TypeGenreRessource::Classe && !TOutils::AvecSousElements(4)) {
    TCardinalDynArray liees;
    RessourcesLiees(ressource, false, liees);
    // The linked resources go into the same table. The resource itself is skipped, as it was
    // already added above and its courses would otherwise be counted twice.
    for (uint32_t r : liees)
      if (r != ressource) table_.Remplir(r, &NomCle);
  }
  // A resource without a course still prints its title and a line saying so.
  NombreLignes = std::max(1, table_.Nombre());
}

std::string TListeDeDebutCours::Nom() const {
  std::string nom;
  TCleUnique::CleRessource(ressource_, " ", nom);
  return nom;
}

// Compares the resource and not the name, so two resources that share a name still count as
// different documents. A list of another type never matches.
bool TListeDeDebutCours::MemeDocument(const TListe& autre) const {
  const auto* l = dynamic_cast<const TListeDeDebutCours*>(&autre);
  return l && l->ressource_ == ressource_;
}

// ---- The printable -----------------------------------------------------------------------

TOptionsDebutCours::TOptionsDebutCours() { CouleursParDefaut(); }

// Called by the constructor and again by the form's reset, so both give the same three colours.
// The other options are left alone.
void TOptionsDebutCours::CouleursParDefaut() {
  CouleurPresence = CouleurPresenceParDefaut();
  CouleurFond = 0xFF000014;
  CouleurAlternee = 0xFF000000;
}

void TOptionsDebutCours::Charger(const TProprietes& p) {
  TOptionsImprimableListe::Charger(p);
  if (p.Existe("UneRessourceParPage")) UneRessourceParPage = p.LireBoolean("UneRessourceParPage", false);
  if (p.Existe("CouleurPresence")) CouleurPresence = p.LireCardinal("CouleurPresence", CouleurPresence);
  if (p.Existe("CouleurFond")) CouleurFond = p.LireCardinal("CouleurFond", CouleurFond);
  if (p.Existe("CouleurAlternee")) CouleurAlternee = p.LireCardinal("CouleurAlternee", CouleurAlternee);
}

// Writes the same four keys that Charger looks for, whatever their values; a key renamed here must
// be renamed there too.
void TOptionsDebutCours::Sauver(TProprietes& p) const {
  TOptionsImprimableListe::Sauver(p);
  p.DefinirValeur("UneRessourceParPage", ValeurPropDepuisBoolean(UneRessourceParPage));
  p.DefinirValeur("CouleurPresence", ValeurPropDepuisCardinal(CouleurPresence));
  p.DefinirValeur("CouleurFond", ValeurPropDepuisCardinal(CouleurFond));
  p.DefinirValeur("CouleurAlternee", ValeurPropDepuisCardinal(CouleurAlternee));
}

// The options are created as TOptionsDebutCours here; the unchecked cast in OptionsDebutCours()
// relies on it.
TImprimableDebutCours::TImprimableDebutCours(TRapport& rapport)
    : TImprimableListe(rapport, std::make_unique<TOptionsDebutCours>()) {}
// Defined here because the header only declares TImpressionReglette, and destroying its unique_ptr
// needs the complete type.
TImprimableDebutCours::~TImprimableDebutCours() = default;

void TImprimableDebutCours::Debuter() {
  // The lists of an earlier run are dropped first, or printing twice from the same form would add
  // the resources again.
  Sources.Vider();
  const TOptionsDebutCours& o = OptionsDebutCours();
  for (uint32_t r : Ressources) Sources.Ajouter(std::make_unique<TListeDeDebutCours>(r, o.UneRessourceParPage), false);
  // The ruler is created once and kept, but its settings are written again on each run, since
  // colours and black and white may have changed in between.
  if (!reglette_) reglette_ = std::make_unique<TImpressionReglette>();
  reglette_->NoirEtBlanc = EnNoirEtBlanc();
  reglette_->CouleurSemaine = EnNoirEtBlanc() ? 0x808080 : o.CouleurPresence;
  reglette_->CouleurMois1 = o.CouleurFond;
  reglette_->CouleurMois2 = o.CouleurAlternee;
  reglette_->AvecNomsMois = true;
  // The ruler's last date is 363 days after its first, which makes 364 days with both ends
  // counted, or 52 full weeks.
  reglette_->DateDebut = TTempsVT::PremiereDate();
  reglette_->DateFin = TTempsVT::PremiereDate() + 363;
  reglette_->LibelleSemaineIso = ParametresUtilisateur().AffichageSemaines();
  AdapterPolices();
  TImprimableListe::Debuter();
}

// Without a current list, imprimees_ stays empty and the column loops of the header and the lines
// draw nothing.
void TImprimableDebutCours::PreparerColonnes(TBlocImpression& bloc) {
  TImprimableListe::PreparerColonnes(bloc);
  TListe* liste = ListeCourante();
  imprimees_.clear();
  if (!liste) return;
  std::vector<impdebutcours::TColonneDebutCours> choisies;
  for (const TColonne& c : ColonnesChoisies) choisies.push_back({c.Identifiant, c.Dixiemes});
  const TOptionsRapport& o = Rapport().Options();
  // The usable width in tenths of a millimetre: the page width is turned into millimetres, the two
  // margins are taken off, and the result is scaled back. A page of 2100 tenths with margins of 10
  // mm each gives (210 - 10 - 10) * 10 = 1900.
  const int32_t largeur = int32_t((static_cast<long double>(Rapport().TaillePageDixiemesMm().width()) / 10 -
                                   o.Marges.MargeMm(0) - o.Marges.MargeMm(2)) * 10);
  const impdebutcours::TColonnesDebutCours r = impdebutcours::PreparerColonnes(choisies, largeur);
  // Kept for the header, which takes two lines instead of one when the period column is printed.
  avecPeriode_ = r.AvecPeriode;
  int32_t i = 0;
  for (const auto& c : r.Colonnes) {
    // Columns are added to the list in the same order as to imprimees_, so position i in
    // imprimees_ is also the column number given to RectCellule and RectCellules. Filling one
    // without the other would put texts in the wrong cells.
    liste->Colonnes().AjouterColonneMm(i++, 0, c.Largeur);
    imprimees_.push_back(c.Identifiant);
  }
}

// Measures the title or draws it, depending on dessiner, and returns its height either way. Both
// go through the same text, including the continuation mark, so the height announced by
// HauteurEnteteListe matches what is drawn.
int32_t TImprimableDebutCours::EcrireTitre(TBlocImpression& bloc, bool dessiner) {
  QPainter& p = PeintreEntete(*this, bloc, false);
  p.setPen(Qt::black);
  const auto* l = dynamic_cast<const TListeDeDebutCours*>(ListeCourante());
  QString titre = l ? Q(LibelleEnseignantSelonAffichage(l->Ressource(), GA_FicheCours)) : QString();
  if (l && titre.isEmpty()) titre = Q(NomRessource(l->Ressource()));
  if (l && l->EstSuite()) titre += QStringLiteral(" ") + Q(ImpressionSuiteEntreParentheses);
  const TRectImp zone = bloc.RectLignes(0, 1);
  return EcrireTexteSurLaLargeur(p, zone, titre, dessiner);
}

// Adds up the title, half a line of space and the column header, the same parts
// ImprimerEnteteListe uses up; a change to one must be made in the other. With a line height of 40
// and the period column, the title is followed by 20 + 80.
int32_t TImprimableDebutCours::HauteurEnteteListe(TBlocImpression& bloc, bool) {
  const int32_t h = Options().HauteurLigne();
  return EcrireTitre(bloc, false) + int32_t(std::lround(h / 2.0)) + (avecPeriode_ ? 2 : 1) * h;
}

void TImprimableDebutCours::ImprimerEnteteListe(TBlocImpression& bloc, bool) {
  AjusterHauteurLigne(bloc, 1);
  bloc.HauteurUtilisee += EcrireTitre(bloc, true);
  bloc.HauteurUtilisee += int32_t(std::lround(bloc.HauteurLigne() / 2.0));
  QPainter& p = PeintreDuBloc(bloc);
  const auto* l = dynamic_cast<const TListeDeDebutCours*>(ListeCourante());
  // A list without a course gets the message in place of the column headers. ImprimerLignes then
  // draws nothing for it.
  if (l && l->SansCours()) {
    QFont f = p.font();
    f.setBold(false);
    p.setFont(f);
    EcrireTexteCellule(p, bloc.RectLignes(0, 1), ".", true, kAlignCentre, kAlignGauche, Q(EcrImpDebutCoursAucunCours));
    bloc.AvancerLignes(1, false);
    return;
  }
  const int32_t lignes = avecPeriode_ ? 2 : 1;
  for (size_t i = 0; i < imprimees_.size(); ++i) {
    const bool periode = imprimees_[i] == "ColPeriodeDC";
    // With the period column the header is two lines high: that column puts its title on the first
    // and the months on the second, while the other cells span both.
    const TRectImp cellule = bloc.RectCellules(0, int32_t(i), 1, periode ? 1 : lignes);
    TDessinImp::RemplirRectangle(p, cellule, 0xC0C0C0);
    p.setPen(Qt::black);
    EcrireTexteCellule(p, cellule, ".", true, kAlignCentre, kAlignCentre, TitreLong(imprimees_[i]));
    TDessinImp::DessinerBordures(p, cellule, kBordCadre);
    if (periode) {
      const TRectImp mois = bloc.RectCellules(1, int32_t(i), 1, 1);
      reglette_->DessinerMois(*this, p, mois);
      TDessinImp::DessinerBordures(p, mois, kBordCadre);
    }
  }
  bloc.AvancerLignes(lignes, false);
}

bool TImprimableDebutCours::ImprimerLignes(TBlocImpression& bloc, bool) {
  auto* l = dynamic_cast<TListeDeDebutCours*>(ListeCourante());
  if (!l || l->LignesTerminees()) return false;
  // NombreLignes is at least 1, so an empty list has one line with no table entry behind it. It is
  // passed over without reading the table, as the header already wrote the message.
  if (l->SansCours()) {
    l->LigneSuivante();
    return true;
  }
  QPainter& p = PeintreDuBloc(bloc);
  // Room is checked before each line. When the page is full the list keeps its current line, and
  // the next call goes on from there.
  while (!l->LignesTerminees() && !PlaceEpuisee(bloc)) {
    AppliquerPolice(bloc);
    bloc.FixerHauteurLigne(HauteurLigneListe(bloc));
    const int32_t n = l->LigneCourante + 1;
    const TypeAffichageDebutCours& ligne = l->Table().Ligne(n);
    p.setPen(Qt::black);
    for (size_t i = 0; i < imprimees_.size(); ++i) {
      const std::string& id = imprimees_[i];
      const TRectImp r = bloc.RectCellule(0, int32_t(i));
      if (id == "ColPeriodeDC") {
        reglette_->DessinerSemaines(*this, p, TypeDomaineHebdomadaire::DepuisEntier64(ligne.Semaines), r);
      } else {
        // An identifier that matches none of the cases leaves an empty bordered cell. In the last
        // two cases the comma keeps the right alignment inside the branch.
        QString texte;
        int32_t horizontal = kAlignGauche;
        if (id == "ColPromoDC" || id == "ColMatiereDC") texte = Q(ligne.Nom);
        else if (id == "ColDebutDC") texte = Q(ligne.TexteDebut);
        else if (id == "ColFinDC") texte = Q(ligne.TexteFin);
        else if (id == "ColDureeDC") texte = Q(l->Table().TexteTotal(n)), horizontal = kAlignDroite;
        else if (id == "ColNbSeanceDC") texte = Q(l->Table().TexteNombreSeances(n)), horizontal = kAlignDroite;
        EcrireTexteCellule(p, r, ".", true, kAlignCentre, horizontal, texte);
      }
      TDessinImp::DessinerBordures(p, r, kBordCadre);
    }
    bloc.AvancerLignes(1, false);
    l->LigneSuivante();
  }
  return true;
}

// ---- The screen --------------------------------------------------------------------------

TFicheImpDebutCours::TFicheImpDebutCours(QWidget* parent) : TFicheImpressionListe(parent) {
  Taille = {555, 635};
  AvecContenu = true;
  Intituler("FicheImpDebutCours", EcrImpDebutCoursTitreFenetre, EcrImpDebutCoursTitrePage);
  // Its kind is known once its key is given: with neither teacher nor
  // diploma there is nothing for either key.
  if (NombreRessourcesDuGenre(TypeGenreRessource::Professeur, 1) == 0 &&
      NombreRessourcesDuGenre(TypeGenreRessource::Classe, 1) == 0)
    MessageRefus = Q(ImpressionAucuneDonneeAImprimer);
}

// The genre is set before the base class handles the event, since ApresChargement and Imprimer
// both depend on it. A key without CLASSES means teachers.
void TFicheImpDebutCours::showEvent(QShowEvent* e) {
  genre_ = ContientCle("CLASSES") ? 4 : 3;
  TFicheImpressionListe::showEvent(e);
}

std::unique_ptr<TRapportListeVT> TFicheImpDebutCours::CreerRapport() {
  return CreerRapportEtImprimable<TRapportListeVT>(imprimable_);
}

void TFicheImpDebutCours::CouleursParDefaut() {
  // Before the report is created there are no options to reset.
  if (!imprimable_) return;
  imprimable_->OptionsDebutCours().CouleursParDefaut();
  PeindrePanneaux();
}

void TFicheImpDebutCours::PeindrePanneaux() {
  const TOptionsDebutCours& o = imprimable_->OptionsDebutCours();
  // The order presence, background, alternate is shared with the array in the colour buttons'
  // handler: panel i shows the colour that button i changes.
  const uint32_t couleurs[] = {o.CouleurPresence, o.CouleurFond, o.CouleurAlternee};
  for (int i = 0; i < 3; ++i)
    if (panneaux_[size_t(i)]) PeindrePanneauCouleur(*panneaux_[size_t(i)], couleurs[i]);
}

void TFicheImpDebutCours::ApresChargement() {
  // In the counts below, 1 as second argument asks for all resources of the genre and 2 for the
  // extracted ones.
  const TypeGenreRessource genre = genre_ == 4 ? TypeGenreRessource::Classe : TypeGenreRessource::Professeur;
  const uint32_t tout = NombreRessourcesDuGenre(genre, 1);
  Panneau()->FixerNombreSelection(uint32_t(InfosListe(genre_).Selection.size()), true);
  Panneau()->FixerNombreExtraction(NombreRessourcesDuGenre(genre, 2), true);
  Panneau()->FixerNombreTout(tout, true);
  auto* couleurs = CreerGroupeCouleurs(
      panneaux_,
      [this](int i) {
        TOptionsDebutCours& o = imprimable_->OptionsDebutCours();
        uint32_t* cibles[] = {&o.CouleurPresence, &o.CouleurFond, &o.CouleurAlternee};
        ChoisirCouleurImp(*cibles[i]);
        PeindrePanneaux();
      },
      [this] { CouleursParDefaut(); });
  auto* disposition = new QGroupBox(QStringLiteral(" ") + Q(ImpressionDisposition) + QStringLiteral(" "));
  auto* ld = new QVBoxLayout(disposition);
  uneParPage_ = new QCheckBox(Q(genre_ == 4 ? EcrImpDebutCours_UnDiplomeParPage : EcrImpDebutCours_UnProfesseurParPage));
  uneParPage_->setChecked(imprimable_->OptionsDebutCours().UneRessourceParPage);
  // The clicked signal answers the user only, not setChecked; code that ticks the box must also
  // set the option itself.
  connect(uneParPage_, &QCheckBox::clicked, this,
          [this](bool b) { imprimable_->OptionsDebutCours().UneRessourceParPage = b; });
  ld->addWidget(uneParPage_);
  Panneau()->PlacerEnHautDesOptions({couleurs, disposition});
  PeindrePanneaux();
  auto gestionnaire = TGestionnaireColonnes::Creer<TGestionnaireColonnesDebutCours>(
      Panneau()->Transfert(), kSorteDebutCours, Panneau()->ListeParametrable()->Liste(), genre_);
  // Called on the finished object, so the overrides of EstDisponible and EstObligatoire are in
  // force and genre_ is set. The manager is then handed over by move, and the local pointer must
  // not be used afterwards.
  gestionnaire->ConstruireListes();
  FixerGestionnaire(std::move(gestionnaire));
}

bool TFicheImpDebutCours::Imprimer(int numeroBouton) {
  Construire();
  // The function passed here only copies the form's choices into the printable; the lists
  // themselves are made in Debuter. It captures by reference, so it must not outlive this call.
  return RapportListe()->ExecuterAvecPatience(numeroBouton == 1, [&] {
    TCardinalDynArray ressources;
    TListeImp::ListeRessources(uint8_t(genre_ == 4 ? TypeGenreRessource::Classe : TypeGenreRessource::Professeur),
                               uint8_t(Panneau()->ChoixDonnees()), ressources);
    imprimable_->Ressources.assign(ressources.begin(), ressources.end());
    // Emptied first, otherwise a second print would add the same columns after those of the first.
    imprimable_->ColonnesChoisies.clear();
    TQLSkinListeParametrable& editeur = *Panneau()->ListeParametrable();
    // The editor's columns are numbered from 1, the last one included.
    for (int32_t i = 1; i <= editeur.NombreColonnesDansZone(); ++i)
      imprimable_->ColonnesChoisies.push_back(
          {editeur.IdentifiantColonne(i).toStdString(), editeur.LargeurColonneImprimee(i)});
  });
}

void EnregistrerImpressionDebutCours() {
  EnregistrerFicheImpression<TFicheImpDebutCours>("TFicheImpDebutCours");
}

}  // namespace vt
