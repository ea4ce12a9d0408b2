/*
 * Prints the weeks in which resources are present, either as a bar of 52 weeks a row or as a
 * calendar page for each resource, with a TGenrePresence record supplying what differs between
 * kinds. Presence is worked out from placed courses by the functions at the top, which a record
 * can use as callbacks. The window keeps the settings, with a separate sub-set for each print when
 * the kind has a calendar, and copies them to the printable in Imprimer. The printable then turns
 * the article number into a resource and draws its cells.
 */
#include "printing/screens/kinds/EcrImpDomaineDePresence.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/cours/EnregistrementCours.h"
#include "data/eleves/SupEleve.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/relations/ParcoursCours.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/textes/TextesRessources.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/calendar/TypeDomaine.h"
#include "printing/DessinImp.h"
#include "printing/listes/FinDeRapport.h"
#include "printing/listes/GestionnaireColonnes.h"
#include "printing/listes/ImprimableOldListe.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/ListeParametrable.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/ListesImpression.h"
#include "printing/rules/TextesImpression.h"
#include "printing/screens/kinds/EcrImpCalendrier.h"
#include "printing/screens/kinds/EcrImpDiplomeDomaineDePresence.h"
#include "printing/screens/kinds/EcrImpEleveDomaineDePresence.h"
#include "printing/screens/kinds/EcrImpEnseignantDomaineDePresence.h"
#include "printing/screens/kinds/ListeEtudiantsImprimee.h"
#include "printing/screens/kinds/SupImpDomaineDePresence.h"
#include "printing/screens/kinds/rules/DessinCalendrier.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"

namespace vt {

namespace {

QString CadrePresence(const QString& t) { return QStringLiteral(" ") + t + QStringLiteral(" "); }

// The placed courses of a resource that are not fathers, each with its
// weeks for the resource.
template <class F>
void ParcourirCoursPlaces(uint32_t ressource, F&& f) {
  // f returns true to stop the walk early. Relations or courses that cannot be read are skipped,
  // and so are courses whose place is at or past NombrePlaces, the limit for a placed course.
  TCardinalDynArray relations;
  TRelationCours::RelationsDeLaRessource(ressource, relations);
  const uint32_t places = NombrePlaces();
  for (uint32_t n : relations) {
    TypeRelationCoursXi rel;
    TypeCoursXi c;
    if (!TRelationCours::Lire(n, rel) || !TCours::Lire(rel.cours, c)) continue;
    if (Parente(c) == TypeParenteCours::CoursPere || c.place >= places) continue;
    // A week counts only if both the relation and the course have it: weeks 2 to 5 and 4 to 8
    // leave 4 and 5. The mask drops the bits that are not weeks.
    if (f(c, rel.semaines & c.domaineCours.semaines.Semaines() & TypeDomaineHebdomadaire::MasqueSemaines)) return;
  }
}

// Limits the column editor to what the kind can print: identifiers missing from its table are
// reported as unavailable, and those in Obligatoires as compulsory.
class TGestionnaireColonnesDomaine : public TGestionnaireColonnes {
 public:
  TGestionnaireColonnesDomaine(TQLSkinTransfert* transfert, uint8_t sorte, TQLSkinListe* editeur,
                               const TGenrePresence& genre)
      : TGestionnaireColonnes(transfert, sorte, editeur), genre_(genre) {}
  bool EstDisponible(const TypeDefinitionColonne& c) const override {
    return genre_.ColonneDe(c.Identifiant.Texte()) != TColonnePresence::Aucune;
  }
  bool EstObligatoire(const TypeDefinitionColonne& c) const override {
    const std::string id = c.Identifiant.Texte();
    return std::find(genre_.Obligatoires.begin(), genre_.Obligatoires.end(), id) != genre_.Obligatoires.end();
  }

 private:
  const TGenrePresence& genre_;
};
}  // namespace

// Aucune tells the caller that the kind has no such column; the printable then skips it.
TColonnePresence TGenrePresence::ColonneDe(const std::string& identifiant) const {
  for (const auto& [id, c] : Colonnes)
    if (id == identifiant) return c;
  return TColonnePresence::Aucune;
}

std::vector<uint32_t> RessourcesPresenceAImprimer(uint8_t genreRessource, int choix) {
  TCardinalDynArray liste;
  TListeImp::ListeRessources(genreRessource, uint8_t(choix), liste);
  return std::vector<uint32_t>(liste.begin(), liste.end());
}

// The union of the courses' weeks: the walk is never stopped early, as a later course may add
// weeks.
uint64_t SemainesPresenceRessource(uint32_t ressource) {
  uint64_t semaines = 0;
  ParcourirCoursPlaces(ressource, [&](const TypeCoursXi&, uint64_t s) {
    semaines |= s;
    return false;
  });
  return semaines;
}

// Present means a placed course on the same weekday in that week, whatever its hour. Bit n of the
// mask is week n, so week 3 is tested with s >> 3 and bit 0 is not used.
bool RessourcePresenteLe(uint32_t ressource, TDateTime date, int32_t semaine) {
  // Also keeps the shift below within the 64 bits of the mask.
  if (semaine < 1 || semaine > 52) return false;
  const int32_t jour = TJourVT::JourDeLaDate(date);
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  bool present = false;
  ParcourirCoursPlaces(ressource, [&](const TypeCoursXi& c, uint64_t s) {
    // Stopping at the first match matters: a later course would overwrite present with false.
    present = ((s >> semaine) & 1) && ouvres.JourDeLaPlace(c.place) == jour;
    return present;
  });
  return present;
}

int32_t NombreJoursPresence(const std::function<bool(TDateTime date, int32_t semaine)>& present) {
  const TDateTime debut = TTempsVT::PremiereDate();
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  int32_t n = 0;
  // 52 weeks of 7 days from the first date: days 0 to 6 are week 1, day 7 opens week 2 and day 363
  // ends week 52.
  for (int32_t j = 0; j < 364; ++j) {
    const TDateTime d = debut + j;
    // Closed days and holidays are ruled out first, which also spares them the call to present.
    if (ouvres.EstDateOuvree(d) && !EstJourFerie(d) && present(d, j / 7 + 1)) ++n;
  }
  return n;
}

// One article is a resource in the weeks print, but a row of a page in the calendar print, where a
// resource takes LignesParPage articles.
class TImprimablePresence : public TImprimableOldListe {
 public:
  TImprimablePresence(TRapport& rapport, TQLSkinListeParametrable& editeur, const TGenrePresence& genre)
      : TImprimableOldListe(rapport), editeur_(editeur), genre_(genre) {}

  bool Calendrier = false;
  bool AvecNumeroSemaine = true;
  uint16_t Mois = 0;
  uint32_t Couleur = 0, CouleurFond1 = 0, CouleurFond2 = 0;
  std::vector<uint32_t> Ressources;

  void DeclarerColonnes() override {
    if (Calendrier) {
      AjouterColonneRoutine([this](TImprimableOldListe&, int32_t ligne, uint16_t nature, int32_t, const TRectImp& r,
                                   QPainter& p) { CelluleCalendrier(ligne, nature, r, p); },
                            int32_t(LargeurUtileMm() * 10));
      return;
    }
    // Columns follow the layout made in the editor, in order and width; one the kind does not know
    // is passed over.
    const int32_t n = editeur_.NombreColonnesDansZone();
    for (int32_t i = 1; i <= n; ++i) {
      const std::string id = editeur_.IdentifiantColonne(i).toStdString();
      const TColonnePresence c = genre_.ColonneDe(id);
      if (c == TColonnePresence::Aucune) continue;
      // c and id are captured by value, as both end with this turn of the loop.
      AjouterColonneRoutine([this, c, id](TImprimableOldListe&, int32_t ligne, uint16_t nature, int32_t,
                                          const TRectImp& r, QPainter& p) { Cellule(c, id, ligne, nature, r, p); },
                            editeur_.LargeurColonneImprimee(i));
    }
  }

  void PositionnerArticle(int32_t numero) override {
    const int32_t l = std::max(1, OptionsOld().LignesParPage);
    // With 40 rows a page, calendar articles 1 to 40 give resource 1 and article 41 gives resource
    // 2. The minimum of 1 avoids a division by zero and matches the total sent by Imprimer.
    const int32_t r = Calendrier ? (numero - 1) / l + 1 : numero;
    // 0 marks a number past the end, and the drawing functions then leave the data area blank.
    courant_ = r >= 1 && size_t(r) <= Ressources.size() ? Ressources[size_t(r - 1)] : 0;
    derniere_ = size_t(r) == Ressources.size();
  }

 private:
  void Cellule(TColonnePresence c, const std::string& id, int32_t ligne, uint16_t nature, const TRectImp& r,
               QPainter& p) {
    const bool barre = c == TColonnePresence::Presents;
    TRectImp b = r;
    // The months and weeks are drawn in b, whose width LargeurBarre derives from the cell, while
    // titles, background and borders use the full r.
    b.Droite = r.Gauche + dessincal::LargeurBarre(r.Largeur());
    const TDateTime debut = TTempsVT::PremiereDate();
    if (nature & kNatureTitre) {
      // The bar column uses the two header rows separately, its title above and the months below;
      // the other columns write one title over both rows, hence their test on row 1.
      if (barre && ligne == 0) {
        PeindreFond(p, r, true, kCouleurArgent);
        Titre(id, r, p);
      } else if (barre) {
        PeindreFond(p, r, true, kCouleurArgent);
        TDessinDomaineDePresence::DessinerBandesMois(*this, p, CouleurFond2, CouleurFond1, EnNoirEtBlanc(), true, 52,
                                                     debut, b);
        TracerBordures(p, r, kCouleurNoire, 15);
      } else if (ligne == 1) {
        TRectImp t = r;
        LignesRect(t, 0, 1);
        Titre(id, t, p);
      }
      return;
    }
    if (!courant_) return;
    if (barre) {
      TDessinDomaineDePresence::DessinerBandesMois(*this, p, CouleurFond2, CouleurFond1, EnNoirEtBlanc(), false, 52,
                                                   debut, b);
      // Drawn after the month bands, which would otherwise cover the weeks.
      TDessinDomaineDePresence::DessinerSemaines(*this, p, genre_.Semaines(courant_), Couleur, EnNoirEtBlanc(), 52,
                                                 debut, b);
    } else {
      TCelluleImp cellule;
      {
        // Reading a cell can move the current resource and student, so their positions are put
        // back before drawing goes on.
        TPositionXi ressource(XiRessource);
        TPositionXi eleve(XiEleve);
        cellule = genre_.Cellule(c, courant_);
      }
      DessinerCelluleImp(*this, p, r, cellule, 0);
    }
    // Drawn last, over the edges of the bands. The borders depend on the row's place on the page
    // and on whether it is the last or the sole resource.
    TracerBordures(p, r, kCouleurNoire,
                   dessincal::BorduresLigne(ligne, OptionsOld().LignesParPage, derniere_, Ressources.size() == 1));
  }

  void Titre(const std::string& id, const TRectImp& r, QPainter& p) {
    const auto d = RechercherDefinitionColonne(genre_.SorteColonnes, id);
    EcrireTitreColonneImp(*this, p, r, [&](int32_t largeur, const QFontMetrics& mesure) {
      QString titre = d ? Q(LibelleLongColonne(*d)) : QString();
      // The short title replaces a long one that is too wide; an identifier missing from the
      // catalogue gives an empty title.
      if (d && mesure.horizontalAdvance(titre) > largeur) titre = Q(LibelleCourtColonne(*d));
      return titre;
    });
  }

  void CelluleCalendrier(int32_t ligne, uint16_t nature, const TRectImp& r, QPainter& p) {
    if (!courant_) return;
    const TOptionsImprimableOldListe& o = OptionsOld();
    TRectImp bloc;
    RectBloc(bloc);
    if (nature & kNatureTitre) {
      // The name is written once, from the first header row, over the whole header: with two
      // header rows t covers rows 0 and 1.
      if (ligne != 0) return;
      TRectImp t = r;
      LignesRect(t, 0, o.LignesEntete - 1);
      t.Gauche = bloc.Gauche;
      t.Droite = bloc.Droite;
      p.save();
      QFont f = p.font();
      ChangerTaillePolice(f, p, 1);
      p.setFont(f);
      FixerPoliceCellule(p, kCouleurNoire, kStyleGras);
      std::string nom;
      {
        TPositionXi ressource(XiRessource);
        TPositionXi eleve(XiEleve);
        nom = genre_.Nom(courant_);
      }
      EcrireTexte(p, t, QStringLiteral("."), true, Qt::AlignCenter, Q(nom));
      p.restore();
      return;
    }
    // The whole calendar is drawn on the first data row; the page's other rows exist to fill the
    // page and draw nothing.
    if (ligne != o.LignesEntete) return;
    TRectImp zone;
    RectLignesDonnees(zone);
    const uint32_t courant = courant_;
    const TGenrePresence& genre = genre_;
    TDessinCalendrierPresence dessin(*this, Rapport().Options().Orientation == 0, Mois, p,
                                     [courant, &genre](TDateTime date, int32_t semaine) {
                                       return genre.PresentLe(courant, date, semaine);
                                     });
    dessin.Dessiner(zone, AvecNumeroSemaine, false);
  }

  TQLSkinListeParametrable& editeur_;
  const TGenrePresence& genre_;
  uint32_t courant_ = 0;
  bool derniere_ = false;
};

TFicheImpDomaineDePresence::TFicheImpDomaineDePresence(QWidget* parent, const TGenrePresence& genre)
    : TFicheImpressionOldListe(parent), genre_(genre) {
  setObjectName(genre.Objet);
  Taille = genre.Taille;
  Titre = Q(*genre.TitreFenetre);
  AvecContenu = true;
  TitrePage = genre.TitrePage->Texte();
  if (DecomptesDuGenreListe(genre.GenreListe)[2] == 0) MessageRefus = Q(ImpressionAucuneDonneeAImprimer);
  CouleursParDefaut();
}

TFicheImpDomaineDePresence::~TFicheImpDomaineDePresence() = default;

std::unique_ptr<TRapportListeVT> TFicheImpDomaineDePresence::CreerRapport() {
  return CreerRapportEtImprimable(imprimable_, *Panneau()->ListeParametrable(), genre_);
}
void TFicheImpDomaineDePresence::CouleursParDefaut() {
  couleurs_ = {CouleurPresenceParDefaut(), 0xFF000014u, 0xFF000000u};
  // The buttons are missing when the constructor calls this, so the colours are then just stored.
  for (int i = 0; i < 3; ++i)
    if (panneaux_[size_t(i)]) FixerCouleur(i, couleurs_[size_t(i)]);
}

void TFicheImpDomaineDePresence::FixerCouleur(int i, uint32_t couleur) {
  couleurs_[size_t(i)] = couleur;
  if (QPushButton* b = panneaux_[size_t(i)]) PeindrePanneauCouleur(*b, couleur);
}

void TFicheImpDomaineDePresence::ChoisirCouleurPanneau(int i) {
  // A copy is edited, so a refused choice leaves the colour unchanged.
  uint32_t c = couleurs_[size_t(i)];
  if (ChoisirCouleurImp(c)) FixerCouleur(i, c);
}

// Null until showEvent has set racine_, hence for a kind without calendar too.
TProprietes* TFicheImpDomaineDePresence::SousEnsemble(bool calendrier) {
  return racine_ ? SousEnsembleImpression(*racine_, calendrier ? "Calendrier" : "SemainePresence") : nullptr;
}

void TFicheImpDomaineDePresence::showEvent(QShowEvent* e) {
  // The diplomas' print, without calendar, keeps its settings in the set
  // itself.
  if (genre_.AvecCalendrier && !racine_ && ProprietesDefinition) {
    // On the first showing only: later ProprietesDefinition points to a sub-set, which must not be
    // taken for the root.
    racine_ = ProprietesDefinition;
    SousEnsemble(true);
    SousEnsemble(false);
    // The saved choice of print wins; with none saved, the current one is written to the root.
    if (racine_->Existe("EstCalendrier")) estCalendrier_ = racine_->LireBoolean("EstCalendrier", false);
    else racine_->EchangerBoolean("EstCalendrier", estCalendrier_, 1);
    // Each print keeps its settings and page set-up in its own sub-set.
    ProprietesDefinition = SousEnsemble(estCalendrier_);
  }
  // Called after the switch, so the chosen print's sub-set is already in place for the base class.
  TFicheImpressionListe::showEvent(e);
}

void TFicheImpDomaineDePresence::ChargerReglages() {
  const TProprietes* p = ProprietesDefinition;
  TOptionsImprimableListe* o = Rapport()->OptionsListe();
  // Without saved report options the document title is set to that of the print; with them it is
  // left alone.
  const bool sauves = p && p->Existe("OptionsRapport");
  if (estCalendrier_) {
    if (o && !sauves) o->Titre = EcrImpEnseignantDomaineDePresenceCalendrierJoursPresence.Texte();
    // The months touched by the user's selected weeks are the default, replaced by a saved set if
    // there is one.
    mois_ = TMethodesDomaine::MoisTouches(ParametresUtilisateur().SemainesSelectionnees(), TTempsVT::PremiereDate());
    // The 16 bits of months are stored as two bytes, low one first: 0x0123 is kept as 0x23, 0x01.
    uint8_t octets[2] = {uint8_t(mois_), uint8_t(mois_ >> 8)};
    if (p && p->LireEnsemble("MoisAImprimer", octets, 2)) mois_ = uint16_t(octets[0] | (octets[1] << 8));
    avecNumeroSemaine_ = p ? p->LireBoolean("AvecNumeroSemaine", true) : true;
  } else {
    if (o && !sauves) o->Titre = genre_.TitrePage->Texte();
    // Defaults first, so a colour missing from the settings does not keep the value of an earlier
    // load.
    CouleursParDefaut();
    const char* cles[] = {"Couleur", "CouleurFond1", "CouleurFond2"};
    for (int i = 0; i < 3; ++i)
      if (p && p->Existe(cles[i])) FixerCouleur(i, p->LireCardinal(cles[i], couleurs_[size_t(i)]));
  }
}

void TFicheImpDomaineDePresence::SauverReglages() {
  // The choice of print belongs to the root, above the two sub-sets; the other settings go to the
  // current one.
  if (racine_) {
    TypeValeurProp v;
    v.genre = tvBoolean;
    v.entier = estCalendrier_ ? 1 : 0;
    racine_->DefinirValeur("EstCalendrier", v);
  }
  TProprietes* p = ProprietesDefinition;
  if (!p) return;
  // The set is emptied and written afresh, so a setting not written below or by SauverOptions is
  // lost.
  p->Vider();
  Rapport()->SauverOptions(*p);
  if (estCalendrier_) {
    const uint8_t octets[2] = {uint8_t(mois_), uint8_t(mois_ >> 8)};
    p->AjouterEnsemble("MoisAImprimer", octets, 2);
    p->EchangerBoolean("AvecNumeroSemaine", avecNumeroSemaine_, 1);
  } else {
    const char* cles[] = {"Couleur", "CouleurFond1", "CouleurFond2"};
    for (int i = 0; i < 3; ++i) p->EchangerCardinal(cles[i], couleurs_[size_t(i)], 1);
  }
}

void TFicheImpDomaineDePresence::ApresChargement() {
  FixerDecomptes(*Panneau(), DecomptesDuGenreListe(genre_.GenreListe));

  groupeCouleurs_ = CreerGroupeCouleurs(
      panneaux_, [this](int i) { ChoisirCouleurPanneau(i); }, [this] { CouleursParDefaut(); });

  auto* page = new QWidget;
  auto* lp = new QVBoxLayout(page);
  lp->setContentsMargins(0, 0, 0, 0);
  // The choice of print and the calendar's boxes, for the kinds that have
  // a calendar.
  if (genre_.AvecCalendrier) {
    auto* choix = new QGroupBox(CadrePresence(Q(ImpressionChoisissezVotreImpression)));
    auto* lc = new QHBoxLayout(choix);
    boutonSemaines_ = new QRadioButton(Q(ecrImpDiplomeDomaineDePresenceSemaine));
    boutonCalendrier_ = new QRadioButton(Q(EcrImpEnseignantDomaineDePresenceCalendrierJoursPresence));
    auto* groupe = new QButtonGroup(choix);
    groupe->addButton(boutonSemaines_);
    groupe->addButton(boutonCalendrier_);
    lc->addWidget(boutonSemaines_);
    lc->addWidget(boutonCalendrier_);
    // clicked is not emitted by setChecked, so AfficherMode can update the buttons without
    // starting a change of print.
    connect(boutonSemaines_, &QRadioButton::clicked, this, [this] { ChangerGenre(false); });
    connect(boutonCalendrier_, &QRadioButton::clicked, this, [this] { ChangerGenre(true); });
    groupeContenu_ = new QGroupBox(CadrePresence(Q(ImpressionContenu)));
    auto* lcont = new QVBoxLayout(groupeContenu_);
    numeroSemaine_ = new QCheckBox(Q(EcrImpCalendrierImprimerNumeroSemaine));
    connect(numeroSemaine_, &QCheckBox::clicked, this, [this](bool b) { avecNumeroSemaine_ = b; });
    lcont->addWidget(numeroSemaine_);
    groupeMois_ = CreerGroupeMoisAImprimer(&mois_, editeurMois_);
    // The print chosen stays in sight above the data choice, whichever tab
    // is open.
    Panneau()->PlacerDansPanneau(0, choix);
  }
  lp->addWidget(groupeCouleurs_);
  if (genre_.AvecCalendrier) {
    lp->addWidget(groupeContenu_);
    lp->addWidget(groupeMois_);
  }
  lp->addStretch(1);
  Panneau()->PlacerDansOptions(page);

  auto gestionnaire = TGestionnaireColonnes::Creer<TGestionnaireColonnesDomaine>(
      Panneau()->Transfert(), genre_.SorteColonnes, Panneau()->ListeParametrable()->Liste(), genre_);
  gestionnaire->ConstruireListes();
  FixerGestionnaire(std::move(gestionnaire));
  // Comes once the widgets and column manager exist, because it sets colours on the buttons;
  // AfficherMode then shows the loaded values.
  ChargerReglages();
  AfficherMode();
}

void TFicheImpDomaineDePresence::AfficherMode() {
  groupeCouleurs_->setVisible(!estCalendrier_);
  // The calendar prints no columns: the columns tab is for the weeks.
  Panneau()->AfficherContenu(!estCalendrier_);
  for (int i = 0; i < 3; ++i) FixerCouleur(i, couleurs_[size_t(i)]);
  // The widgets below were not created for a kind without calendar.
  if (!genre_.AvecCalendrier) return;
  const QSignalBlocker b1(boutonSemaines_), b2(boutonCalendrier_), b3(numeroSemaine_);
  boutonSemaines_->setChecked(!estCalendrier_);
  boutonCalendrier_->setChecked(estCalendrier_);
  numeroSemaine_->setChecked(avecNumeroSemaine_);
  editeurMois_->SetMoisSelectionnes(mois_);
  groupeContenu_->setVisible(estCalendrier_);
  groupeMois_->setVisible(estCalendrier_);
}

void TFicheImpDomaineDePresence::ChangerGenre(bool calendrier) {
  if (calendrier == estCalendrier_) return;
  // Saved while estCalendrier_ and ProprietesDefinition still describe the print being left;
  // changing either first would mix the settings of the two prints.
  SauverReglages();
  estCalendrier_ = calendrier;
  PasserAuSousEnsemble(SousEnsemble(estCalendrier_));
  ChargerReglages();
  // The panel shows the settings of the print now chosen, its page title
  // too when nothing of that print was saved yet.
  Panneau()->LireOptions();
  AfficherMode();
}

void TFicheImpDomaineDePresence::done(int resultat) {
  // Read first because closing a dialog hides it, after which isVisible would be false and nothing
  // would be saved.
  const bool visible = isVisible();
  TFicheImpressionListe::done(resultat);
  if (visible && Rapport()) SauverReglages();
}

bool TFicheImpDomaineDePresence::Imprimer(int numeroBouton) {
  Construire();
  TRapportOldListeVT& rapport = *Rapport();
  TImprimablePresence& imp = *imprimable_;
  // Locals end in reverse order: the student list goes first, then the saved positions, and this
  // one last.
  const TFinDeRapport fin{rapport, [&imp] { imp.Ressources.clear(); }};
  rapport.AfficherPatience(3);
  // Set before measuring; Cellule relies on header rows 0 and 1.
  imp.OptionsOld().LignesEntete = 2;
  imp.Calendrier = estCalendrier_;
  imp.AvecNumeroSemaine = avecNumeroSemaine_;
  imp.Mois = mois_;
  imp.Couleur = couleurs_[0];
  imp.CouleurFond1 = couleurs_[1];
  imp.CouleurFond2 = couleurs_[2];
  rapport.Mesurer();
  // The resource relations, the current resource and student are walked:
  // put back after the run, whatever happens.
  TPositionXi relations(XiRelationRessources);
  TPositionXi ressource(XiRessource);
  TPositionXi eleve(XiEleve);
  const uint8_t choix = uint8_t(Panneau()->ChoixDonnees());
  // Students are walked in the students display, sorted for the print and
  // given back to the tab before the wait window goes.
  std::optional<TListeEtudiantsImprimee> etudiants;
  if (genre_.GenreListe == kGenreListeEleves) etudiants.emplace(choix);
  imp.Ressources = etudiants ? etudiants->Eleves() : genre_.AImprimer(choix);
  const int32_t n = int32_t(imp.Ressources.size());
  // The calendar needs a page of articles for each resource: 5 resources at 40 rows a page give
  // 200, which PositionnerArticle divides back.
  return rapport.Imprimer(numeroBouton == 1, estCalendrier_ ? n * std::max(1, imp.OptionsOld().LignesParPage) : n);
}

void EnregistrerImpressionsDomaineDePresence() {
  EnregistrerFicheImpression<TFicheImpEnseignantDomaineDePresence>("TFicheImpEnseignantDomaineDePresence");
  EnregistrerFicheImpression<TFicheImpDiplomeDomaineDePresence>("TFicheImpDiplomeDomaineDePresence");
  EnregistrerFicheImpression<TFicheImpEleveDomaineDePresence>("TFicheImpEleveDomaineDePresence");
}

}  // namespace vt
