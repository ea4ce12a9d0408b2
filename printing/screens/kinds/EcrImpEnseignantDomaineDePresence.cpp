#include "printing/screens/kinds/EcrImpEnseignantDomaineDePresence.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/cours/EnregistrementCours.h"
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
#include "printing/listes/GestionnaireColonnes.h"
#include "printing/listes/ImprimableOldListe.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/ListeParametrable.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/ListesImpression.h"
#include "printing/screens/kinds/EcrImpCalendrier.h"
#include "printing/screens/kinds/SupImpDomaineDePresence.h"
#include "printing/screens/kinds/rules/DessinCalendrier.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/toolkit/forms/ChoixCouleur.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"

namespace vt {

namespace {
constexpr uint8_t kSorteColonnesPresenceProf = 5;
constexpr int32_t kGauchePresence = Qt::AlignLeft | Qt::AlignVCenter, kDroitePresence = Qt::AlignRight | Qt::AlignVCenter;
const TChaineRessource EcrImpPresence_Couleur{"SupConstCouleur1", "Couleur"};
const TChaineRessource EcrImpPresence_Contenu{"SupImpressionContenu", "Contenu"};
const TChaineRessource EcrImpPresence_Choisissez{"SupImpressionChoisissezVotreImpression",
                                                 "Choisissez votre impression"};
const TChaineRessource EcrImpPresence_Aucune{"SupImpressionAucuneDonneeAImprimer", "Aucune donnée à imprimer"};

QString CadrePresence(const QString& t) { return QStringLiteral(" ") + t + QStringLiteral(" "); }

// The placed courses of a teacher that are not fathers, each with its
// weeks for the teacher.
template <class F>
void ParcourirCoursPlaces(uint32_t enseignant, F&& f) {
  TCardinalDynArray relations;
  TRelationCours::RelationsDeLaRessource(enseignant, relations);
  const uint32_t places = NombrePlaces();
  for (uint32_t n : relations) {
    TypeRelationCoursXi rel;
    TypeCoursXi c;
    if (!TRelationCours::Lire(n, rel) || !TCours::Lire(rel.cours, c)) continue;
    if (Parente(c) == TypeParenteCours::CoursPere || c.place >= places) continue;
    if (f(c, rel.semaines & c.domaineCours.semaines.Semaines() & TypeDomaineHebdomadaire::MasqueSemaines)) return;
  }
}

enum class TColonnePresence { Aucune, Civilite, Code, Nom, Prenom, NbJours, Presents, Identifiant };

TColonnePresence ColonneDe(const std::string& id) {
  static const std::pair<const char*, TColonnePresence> table[] = {
      {"ColProfCivilite", TColonnePresence::Civilite}, {"ColProfCode", TColonnePresence::Code},
      {"ColProfNom", TColonnePresence::Nom},           {"ColProfPrenom", TColonnePresence::Prenom},
      {"ColProfNbJoursPresent", TColonnePresence::NbJours}, {"ColProfPresents", TColonnePresence::Presents},
      {"ColProfIdentifiant", TColonnePresence::Identifiant}};
  for (const auto& [nom, c] : table)
    if (id == nom) return c;
  return TColonnePresence::Aucune;
}

class TGestionnaireColonnesDomaineEnseignant : public TGestionnaireColonnes {
 public:
  using TGestionnaireColonnes::TGestionnaireColonnes;
  bool EstDisponible(const TypeDefinitionColonne& c) const override {
    return ColonneDe(c.Identifiant.Texte()) != TColonnePresence::Aucune;
  }
  bool EstObligatoire(const TypeDefinitionColonne& c) const override {
    const std::string id = c.Identifiant.Texte();
    return id == "ColProfNom" || id == "ColProfPresents";
  }
};
}  // namespace

uint64_t SemainesPresenceEnseignant(uint32_t enseignant) {
  uint64_t semaines = 0;
  ParcourirCoursPlaces(enseignant, [&](const TypeCoursXi&, uint64_t s) {
    semaines |= s;
    return false;
  });
  return semaines;
}

bool EnseignantPresentLe(uint32_t enseignant, TDateTime date, int32_t semaine) {
  if (semaine < 1 || semaine > 52) return false;
  const int32_t jour = TJourVT::JourDeLaDate(date);
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  bool present = false;
  ParcourirCoursPlaces(enseignant, [&](const TypeCoursXi& c, uint64_t s) {
    present = ((s >> semaine) & 1) && ouvres.JourDeLaPlace(c.place) == jour;
    return present;
  });
  return present;
}

int32_t NombreJoursPresenceEnseignant(uint32_t enseignant) {
  const TDateTime debut = TTempsVT::PremiereDate();
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  int32_t n = 0;
  for (int32_t j = 0; j < 364; ++j) {
    const TDateTime d = debut + j;
    if (ouvres.EstDateOuvree(d) && !EstJourFerie(d) && EnseignantPresentLe(enseignant, d, j / 7 + 1)) ++n;
  }
  return n;
}

class TImprimablePresenceEnseignants : public TImprimableOldListe {
 public:
  TImprimablePresenceEnseignants(TRapport& rapport, TQLSkinListeParametrable& editeur)
      : TImprimableOldListe(rapport), editeur_(editeur) {}

  bool Calendrier = false;
  bool AvecNumeroSemaine = true;
  uint16_t Mois = 0;
  uint32_t Couleur = 0, CouleurFond1 = 0, CouleurFond2 = 0;
  std::vector<uint32_t> Enseignants;

  void DeclarerColonnes() override {
    if (Calendrier) {
      AjouterColonneRoutine([this](TImprimableOldListe&, int32_t ligne, uint16_t nature, int32_t, const TRectImp& r,
                                   QPainter& p) { CelluleCalendrier(ligne, nature, r, p); },
                            int32_t(LargeurUtileMm() * 10));
      return;
    }
    const int32_t n = editeur_.NombreColonnesDansZone();
    for (int32_t i = 1; i <= n; ++i) {
      const std::string id = editeur_.IdentifiantColonne(i).toStdString();
      const TColonnePresence c = ColonneDe(id);
      if (c == TColonnePresence::Aucune) continue;
      AjouterColonneRoutine([this, c, id](TImprimableOldListe&, int32_t ligne, uint16_t nature, int32_t,
                                          const TRectImp& r, QPainter& p) { Cellule(c, id, ligne, nature, r, p); },
                            editeur_.LargeurColonneImprimee(i));
    }
  }

  void PositionnerArticle(int32_t numero) override {
    const int32_t l = std::max(1, OptionsOld().LignesParPage);
    const int32_t r = Calendrier ? (numero - 1) / l + 1 : numero;
    courant_ = r >= 1 && size_t(r) <= Enseignants.size() ? Enseignants[size_t(r - 1)] : 0;
    derniere_ = size_t(r) == Enseignants.size();
  }

 private:
  void Cellule(TColonnePresence c, const std::string& id, int32_t ligne, uint16_t nature, const TRectImp& r,
               QPainter& p) {
    const bool barre = c == TColonnePresence::Presents;
    TRectImp b = r;
    b.Droite = r.Gauche + dessincal::LargeurBarre(r.Largeur());
    const TDateTime debut = TTempsVT::PremiereDate();
    if (nature & kNatureTitre) {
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
      TDessinDomaineDePresence::DessinerSemaines(*this, p, SemainesPresenceEnseignant(courant_), Couleur,
                                                 EnNoirEtBlanc(), 52, debut, b);
    } else {
      QString texte;
      int32_t format = kGauchePresence;
      {
        TPositionXi position(XiRessource);
        if (XiLire(XiRessource, courant_)) {
          switch (c) {
            case TColonnePresence::Civilite: texte = Q(CiviliteRessourceCourante()); break;
            case TColonnePresence::Code: texte = Q(CodeRessource(courant_)).trimmed(); break;
            case TColonnePresence::Nom: texte = Q(NomRessourceCourante()); break;
            case TColonnePresence::Prenom: texte = Q(PrenomRessourceCourante()); break;
            case TColonnePresence::Identifiant: texte = Q(IdentifiantRessourceCourante()).trimmed(); break;
            case TColonnePresence::NbJours:
              texte = QString::number(NombreJoursPresenceEnseignant(courant_));
              format = kDroitePresence;
              break;
            default: break;
          }
        }
      }
      EcrireCellule(p, r, true, kCouleurNoire, 0, kCouleurBlanche, 0, format, texte);
    }
    TracerBordures(p, r, kCouleurNoire,
                   dessincal::BorduresLigne(ligne, OptionsOld().LignesParPage, derniere_, Enseignants.size() == 1));
  }

  void Titre(const std::string& id, const TRectImp& r, QPainter& p) {
    const auto d = RechercherDefinitionColonne(kSorteColonnesPresenceProf, id);
    QFont gras = p.font();
    gras.setBold(true);
    p.setFont(gras);
    const int32_t i = p.fontMetrics().horizontalAdvance('i');
    QString titre = d ? Q(LibelleLongColonne(*d)) : QString();
    if (d && p.fontMetrics().horizontalAdvance(titre) > r.Largeur() - 2 * i) titre = Q(LibelleCourtColonne(*d));
    EcrireCellule(p, r, true, kCouleurNoire, kStyleGras, kCouleurArgent, 15, Qt::AlignCenter, titre);
  }

  void CelluleCalendrier(int32_t ligne, uint16_t nature, const TRectImp& r, QPainter& p) {
    if (!courant_) return;
    const TOptionsImprimableOldListe& o = OptionsOld();
    TRectImp bloc;
    RectBloc(bloc);
    if (nature & kNatureTitre) {
      if (ligne != 0) return;
      TRectImp t = r;
      LignesRect(t, 0, o.LignesEntete - 1);
      t.Gauche = bloc.Gauche;
      t.Droite = bloc.Droite;
      p.save();
      QFont f = p.font();
      if (f.pixelSize() > 0) f.setPixelSize(f.pixelSize() + std::max(1, f.pixelSize() / 8));
      p.setFont(f);
      FixerPoliceCellule(p, kCouleurNoire, kStyleGras);
      std::string nom = LibelleEnseignantSelonAffichage(courant_, GA_Liste);
      if (nom.empty()) nom = NomRessource(courant_);
      EcrireTexte(p, t, QStringLiteral("."), true, Qt::AlignCenter, Q(nom));
      p.restore();
      return;
    }
    if (ligne != o.LignesEntete) return;
    TRectImp zone;
    RectLignesDonnees(zone);
    const uint32_t enseignant = courant_;
    TDessinCalendrierPresence dessin(*this, Rapport().Options().Orientation == 0, Mois, p,
                                     [enseignant](TDateTime date, int32_t semaine) {
                                       return EnseignantPresentLe(enseignant, date, semaine);
                                     });
    dessin.Dessiner(zone, AvecNumeroSemaine, false);
  }

  TQLSkinListeParametrable& editeur_;
  uint32_t courant_ = 0;
  bool derniere_ = false;
};

TFicheImpEnseignantDomaineDePresence::TFicheImpEnseignantDomaineDePresence(QWidget* parent)
    : TFicheImpressionListe(parent) {
  setObjectName("FicheImpEnseignantDomaineDePresence");
  Taille = {555, 670};
  Titre = Q(EcrImpEnseignantDomaineDePresenceTitreFenetre);
  TitrePage = EcrImpEnseignantDomaineDePresencetitre.Texte();
  if (NombreRessourcesDuGenre(TypeGenreRessource::Professeur, 1) == 0)
    MessageRefus = Q(EcrImpPresence_Aucune);
  CouleursParDefaut();
}

TFicheImpEnseignantDomaineDePresence::~TFicheImpEnseignantDomaineDePresence() = default;

TRapportOldListeVT* TFicheImpEnseignantDomaineDePresence::Rapport() const {
  return static_cast<TRapportOldListeVT*>(RapportListe());
}

std::unique_ptr<TRapportListeVT> TFicheImpEnseignantDomaineDePresence::CreerRapport() {
  auto rapport = std::make_unique<TRapportOldListeVT>();
  imprimable_ = new TImprimablePresenceEnseignants(*rapport, *Panneau()->ListeParametrable());
  return rapport;
}

void TFicheImpEnseignantDomaineDePresence::CouleursParDefaut() {
  couleurs_ = {CouleurPresenceParDefaut(), 0xFF000014u, 0xFF000000u};
  for (int i = 0; i < 3; ++i)
    if (panneaux_[size_t(i)]) FixerCouleur(i, couleurs_[size_t(i)]);
}

void TFicheImpEnseignantDomaineDePresence::FixerCouleur(int i, uint32_t couleur) {
  couleurs_[size_t(i)] = couleur;
  if (QPushButton* b = panneaux_[size_t(i)])
    b->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(CouleurImp(couleur).name()));
}

void TFicheImpEnseignantDomaineDePresence::ChoisirCouleurPanneau(int i) {
  uint32_t c = CouleurImp(couleurs_[size_t(i)]).rgb() & 0xFFFFFF;
  c = ((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16);
  if (ChoisirCouleur(c)) FixerCouleur(i, c);
}

TProprietes* TFicheImpEnseignantDomaineDePresence::SousEnsemble(bool calendrier) {
  return racine_ ? SousEnsembleImpression(*racine_, calendrier ? "Calendrier" : "SemainePresence") : nullptr;
}

void TFicheImpEnseignantDomaineDePresence::showEvent(QShowEvent* e) {
  if (!racine_ && ProprietesDefinition) {
    racine_ = ProprietesDefinition;
    SousEnsemble(true);
    SousEnsemble(false);
    if (racine_->Existe("EstCalendrier")) estCalendrier_ = racine_->LireBoolean("EstCalendrier", false);
    else racine_->EchangerBoolean("EstCalendrier", estCalendrier_, 1);
    // Each print keeps its settings and page set-up in its own sub-set.
    ProprietesDefinition = SousEnsemble(estCalendrier_);
  }
  TFicheImpressionListe::showEvent(e);
}

void TFicheImpEnseignantDomaineDePresence::ChargerReglages() {
  const TProprietes* p = ProprietesDefinition;
  TOptionsImprimableListe* o = Rapport()->OptionsListe();
  const bool sauves = p && p->Existe("OptionsRapport");
  if (estCalendrier_) {
    if (o && !sauves) o->Titre = EcrImpEnseignantDomaineDePresenceCalendrierJoursPresence.Texte();
    mois_ = TMethodesDomaine::MoisTouches(ParametresUtilisateur().SemainesSelectionnees(), TTempsVT::PremiereDate());
    uint8_t octets[2] = {uint8_t(mois_), uint8_t(mois_ >> 8)};
    if (p && p->LireEnsemble("MoisAImprimer", octets, 2)) mois_ = uint16_t(octets[0] | (octets[1] << 8));
    avecNumeroSemaine_ = p ? p->LireBoolean("AvecNumeroSemaine", true) : true;
  } else {
    if (o && !sauves) o->Titre = EcrImpEnseignantDomaineDePresencetitre.Texte();
    CouleursParDefaut();
    const char* cles[] = {"Couleur", "CouleurFond1", "CouleurFond2"};
    for (int i = 0; i < 3; ++i)
      if (p && p->Existe(cles[i])) FixerCouleur(i, p->LireCardinal(cles[i], couleurs_[size_t(i)]));
  }
}

void TFicheImpEnseignantDomaineDePresence::SauverReglages() {
  if (racine_) {
    TypeValeurProp v;
    v.genre = tvBoolean;
    v.entier = estCalendrier_ ? 1 : 0;
    racine_->DefinirValeur("EstCalendrier", v);
  }
  TProprietes* p = ProprietesDefinition;
  if (!p) return;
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

void TFicheImpEnseignantDomaineDePresence::ApresChargement() {
  TypeDecomptesChoix decomptes{};
  TListeImp::DecompterDonneesDuGenre(3, decomptes);
  Panneau()->FixerNombreSelection(TotalDecompteDonnees(decomptes[0]), true);
  Panneau()->FixerNombreExtraction(NombreRessourcesDuGenre(TypeGenreRessource::Professeur, 2), true);
  Panneau()->FixerNombreTout(NombreRessourcesDuGenre(TypeGenreRessource::Professeur, 1), true);

  auto* choix = new QGroupBox(CadrePresence(Q(EcrImpPresence_Choisissez)));
  auto* lc = new QHBoxLayout(choix);
  boutonSemaines_ = new QRadioButton(Q(ecrImpDiplomeDomaineDePresenceSemaine));
  boutonCalendrier_ = new QRadioButton(Q(EcrImpEnseignantDomaineDePresenceCalendrierJoursPresence));
  auto* groupe = new QButtonGroup(choix);
  groupe->addButton(boutonSemaines_);
  groupe->addButton(boutonCalendrier_);
  lc->addWidget(boutonSemaines_);
  lc->addWidget(boutonCalendrier_);
  connect(boutonSemaines_, &QRadioButton::clicked, this, [this] { ChangerGenre(false); });
  connect(boutonCalendrier_, &QRadioButton::clicked, this, [this] { ChangerGenre(true); });

  groupeCouleurs_ = new QGroupBox(CadrePresence(Q(EcrImpPresence_Couleur)));
  auto* lg = new QGridLayout(groupeCouleurs_);
  lg->addWidget(new QLabel(Q(ecrImpDiplomeDomaineDePresenceSemaine)), 0, 0);
  lg->addWidget(new QLabel(Q(ecrImpDiplomeDomaineDePresenceFondAlterne)), 1, 0);
  for (int i = 0; i < 3; ++i) {
    auto* b = new QPushButton;
    b->setFixedSize(40, 20);
    panneaux_[size_t(i)] = b;
    connect(b, &QPushButton::clicked, this, [this, i] { ChoisirCouleurPanneau(i); });
    lg->addWidget(b, i == 0 ? 0 : 1, i == 2 ? 2 : 1);
  }
  auto* retablir = new QPushButton(Q(ecrImpDiplomeDomaineDePresenceRetablirCouleursDefaut));
  connect(retablir, &QPushButton::clicked, this, [this] { CouleursParDefaut(); });
  lg->addWidget(retablir, 2, 0, 1, 3);

  groupeContenu_ = new QGroupBox(CadrePresence(Q(EcrImpPresence_Contenu)));
  auto* lcont = new QVBoxLayout(groupeContenu_);
  numeroSemaine_ = new QCheckBox(Q(EcrImpCalendrierImprimerNumeroSemaine));
  connect(numeroSemaine_, &QCheckBox::clicked, this, [this](bool b) { avecNumeroSemaine_ = b; });
  lcont->addWidget(numeroSemaine_);
  groupeMois_ = CreerGroupeMoisAImprimer(&mois_, editeurMois_);

  auto* page = new QWidget;
  auto* lp = new QVBoxLayout(page);
  lp->setContentsMargins(0, 0, 0, 0);
  lp->addWidget(choix);
  lp->addWidget(groupeCouleurs_);
  lp->addWidget(groupeContenu_);
  lp->addWidget(groupeMois_);
  lp->addStretch(1);
  Panneau()->PlacerDansOptions(page);

  auto gestionnaire = TGestionnaireColonnes::Creer<TGestionnaireColonnesDomaineEnseignant>(
      Panneau()->Transfert(), kSorteColonnesPresenceProf, Panneau()->ListeParametrable()->Liste());
  gestionnaire->ConstruireListes();
  FixerGestionnaire(std::move(gestionnaire));
  ChargerReglages();
  AfficherMode();
}

void TFicheImpEnseignantDomaineDePresence::AfficherMode() {
  const QSignalBlocker b1(boutonSemaines_), b2(boutonCalendrier_), b3(numeroSemaine_);
  boutonSemaines_->setChecked(!estCalendrier_);
  boutonCalendrier_->setChecked(estCalendrier_);
  numeroSemaine_->setChecked(avecNumeroSemaine_);
  editeurMois_->SetMoisSelectionnes(mois_);
  groupeCouleurs_->setVisible(!estCalendrier_);
  groupeContenu_->setVisible(estCalendrier_);
  groupeMois_->setVisible(estCalendrier_);
  for (int i = 0; i < 3; ++i) FixerCouleur(i, couleurs_[size_t(i)]);
}

void TFicheImpEnseignantDomaineDePresence::ChangerGenre(bool calendrier) {
  if (calendrier == estCalendrier_) return;
  SauverReglages();
  estCalendrier_ = calendrier;
  if (racine_) ProprietesDefinition = SousEnsemble(estCalendrier_);
  if (ProprietesDefinition && ProprietesDefinition->Existe("OptionsRapport"))
    Rapport()->ChargerOptions(*ProprietesDefinition);
  ChargerReglages();
  AfficherMode();
}

void TFicheImpEnseignantDomaineDePresence::done(int resultat) {
  const bool visible = isVisible();
  TFicheImpressionListe::done(resultat);
  if (visible && Rapport()) SauverReglages();
}

std::vector<uint32_t> TFicheImpEnseignantDomaineDePresence::EnseignantsAImprimer(int choix) {
  TCardinalDynArray liste;
  TListeImp::ListeRessources(uint8_t(TypeGenreRessource::Professeur), uint8_t(choix), liste);
  return std::vector<uint32_t>(liste.begin(), liste.end());
}

bool TFicheImpEnseignantDomaineDePresence::Imprimer(int numeroBouton) {
  Construire();
  TRapportOldListeVT& rapport = *Rapport();
  TImprimablePresenceEnseignants& imp = *imprimable_;
  struct Fin {
    TRapportOldListeVT& r;
    TImprimablePresenceEnseignants& i;
    ~Fin() {
      r.MasquerPatience();
      i.Enseignants.clear();
    }
  } fin{rapport, imp};
  rapport.AfficherPatience(3);
  imp.OptionsOld().LignesEntete = 2;
  imp.Calendrier = estCalendrier_;
  imp.AvecNumeroSemaine = avecNumeroSemaine_;
  imp.Mois = mois_;
  imp.Couleur = couleurs_[0];
  imp.CouleurFond1 = couleurs_[1];
  imp.CouleurFond2 = couleurs_[2];
  rapport.Mesurer();
  // The resource relations and the current resource are walked: put back
  // after the run, whatever happens.
  TPositionXi position(XiRessource);
  imp.Enseignants = EnseignantsAImprimer(Panneau()->ChoixDonnees());
  const int32_t n = int32_t(imp.Enseignants.size());
  return rapport.Imprimer(numeroBouton == 1, estCalendrier_ ? n * std::max(1, imp.OptionsOld().LignesParPage) : n);
}

void EnregistrerImpressionEnseignantDomaineDePresence() {
  EnregistrerFicheImpression("TFicheImpEnseignantDomaineDePresence",
                             [](QWidget* parent) -> std::unique_ptr<TQLSkinFormImpression> {
                               return std::make_unique<TFicheImpEnseignantDomaineDePresence>(parent);
                             });
}

}  // namespace vt
