#include "screens/resources/sheets/PartieElevesEnCommun.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "base/creation/TraitementApresLecture.h"
#include "base/parametres/ParametresConfiguration.h"
#include "screens/resources/rules/Diplomes.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "data/cours/EnregistrementCours.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "domain/services/TraitementsCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/resources/commands/OperationsEleves.h"
#include "screens/selection/Confirmation.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/traitements/TraitementsVT_RelationRessourceEleve.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/labels/TextesEleves.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

inline const TChaineRessource PartieEleves_Ligne1{
    "EcrPartieElevesEnCommunPremiereLigne", "Des parties sans lien entre elles ont des étudiants en commun."};
inline const TChaineRessource PartieEleves_Ligne2{"EcrPartieElevesEnCommunDeuxiemeLigne",
                                                  "Pour chaque paire de parties, vous devez :"};
inline const TChaineRessource PartieEleves_Ligne3{"EcrPartieElevesEnCommunTroisiemeLigne",
                                                  "- soit rétablir le lien (double clic sur"};
inline const TChaineRessource PartieEleves_Ligne3Suite{"EcrPartieElevesEnCommunTroisiemeLigneSuite", ")"};
inline const TChaineRessource PartieEleves_Ligne4{
    "EcrPartieElevesEnCommunQuatriemeLigne",
    "les cours dont les places posent problème seront signalés puis dépositionnés"};
inline const TChaineRessource PartieEleves_Ligne5{
    "EcrPartieElevesEnCommunCinquiemeLigne",
    "- soit décocher les étudiants en commun d'une des deux parties jusqu'à disparition de"};
inline const TChaineRessource PartieEleves_ListeDePartie{"EcrPartieElevesEnCommunListeDePartie", "Parties"};
inline const TChaineRessource PartieEleves_ListeDePartieOuDiplome{"EcrPartieElevesEnCommunListeDePartieOuDiplome",
                                                                  "Parties ou diplômes"};
inline const TChaineRessource PartieEleves_AutresClasses{"EcrPartieElevesEnCommunLabelJauneAutresClasses",
                                                         "Entre diplômes différents"};
inline const TChaineRessource PartieEleves_Partie1{"EcrPartieElevesEnCommunPartie1", "Partie 1"};
inline const TChaineRessource PartieEleves_Lien{"EcrPartieElevesEnCommunLien", "Lien"};
inline const TChaineRessource PartieEleves_Partie2{"EcrPartieElevesEnCommunPartie2", "Partie 2"};
inline const TChaineRessource PartieEleves_ElevesConcernes{"EcrPartieElevesEnCommunElevesConcernes",
                                                           "Étudiants concernés"};
inline const TChaineRessource PartieEleves_Etudiants{"SupConstEtudiants", "Étudiants"};
inline const TChaineRessource PartieEleves_Annuler{"SupConstAnnuler", "Annuler"};
inline const TChaineRessource PartieEleves_Valider{"SupConstValider", "Valider"};
inline const TChaineRessource PartieEleves_Retablir{"EcrPartieElevesEnCommunRetablir", "Rétablir tous les liens"};
inline const TChaineRessource PartieEleves_Traitement{"SupConstTraitement_en_cours_...7", "Traitement en cours..."};
inline const TChaineRessource PartieEleves_Incoherences{
    "SupFichiIncoherencesLiensEnFonctionDesEleves",
    "Des parties sans lien ont des étudiants en commun dans des diplômes dont les liens suivent les étudiants."};

namespace {

using G = TypeGenreRessource;

bool EstDiplome(uint32_t ressource) {
  TypeRessourceXi r{};
  return TRessource::Lire(ressource, r) && r.genre == G::Classe;
}

QString TextePartie(uint32_t ressource) {
  return Q(LibelleTDOptionSelonAffichage(ressource, false, GA_Liste));
}

// The link cell's sign for a state (the pictures' meaning in words).
QString SigneEtat(uint8_t etat, bool deuxDiplomes) {
  switch (etat) {
    case EP_SansLienAvecEleves: return QStringLiteral("✕ ⚠");
    case EP_LienAvecEleves: return QStringLiteral("═ ✓");
    case EP_LienSansEleve: return deuxDiplomes ? QString() : QStringLiteral("═");
    default: return QString();
  }
}

QTableWidget* NouvelleTable(QWidget* parent, int colonnes) {
  auto* t = new QTableWidget(0, colonnes, parent);
  t->verticalHeader()->hide();
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->horizontalHeader()->setHighlightSections(false);
  return t;
}

QTableWidgetItem* CelluleTable(const QString& texte, bool centre = false) {
  auto* i = new QTableWidgetItem(texte);
  if (centre) i->setTextAlignment(Qt::AlignCenter);
  return i;
}

bool SupprimerRessourceDuCours(uint32_t cours, uint32_t ressource) {
  return AppelerService<IServiceCours>(
      [&](IServiceCours& s) { return s.SupprimerRelationCoursCoursEtRessource(cours, ressource); });
}

bool PlacesSeChevauchent(const TypeCoursXi& a, const TypeCoursXi& b) {
  return a.place < b.place + b.duree && b.place < a.place + a.duree;
}

bool LireCours(uint32_t n, TypeCoursXi& c) {
  return XiCours && LireEnregistrement(XiCours, n, &c, sizeof c);
}

TCardinalDynArray CoursDe(uint32_t ressource) {
  TCardinalDynArray cours;
  CoursDeLaRessource(ressource, false, true, false, DomainePlein.Semaines(), false, cours);
  std::sort(cours.begin(), cours.end());
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  return cours;
}

void Inserer(TCardinalDynArray& ensemble, uint32_t n) {
  auto ou = std::lower_bound(ensemble.begin(), ensemble.end(), n);
  if (ou == ensemble.end() || *ou != n) ensemble.insert(ou, n);
}

// The courses of two parts about to be linked: a course holding both loses
// them; a placed course of part 1 over the places of one of part 2 is
// unplaced.
void AjusterCoursDesParties(uint32_t partie1, uint32_t partie2, TBilanPartiesElevesEnCommun& bilan) {
  const TCardinalDynArray cours1 = CoursDe(partie1), cours2 = CoursDe(partie2);
  for (uint32_t n : cours1) {
    TypeCoursXi c{};
    if (!LireCours(n, c)) continue;
    if (std::binary_search(cours2.begin(), cours2.end(), n)) {
      ++bilan.NbCoursModifies;
      Inserer(bilan.CoursConcernes, n);
      SupprimerRessourceDuCours(n, partie1);
      SupprimerRessourceDuCours(n, partie2);
      continue;
    }
    // A father course is placed through its sons.
    if (c.parente == 0) continue;
    if (c.etat != uint8_t(TypeEtatCours::Pose) && c.etat != uint8_t(TypeEtatCours::Impose)) continue;
    const uint64_t semaines = c.domaineCours.semaines.Semaines() & DomainePlein.Semaines();
    const bool chevauche = std::any_of(cours2.begin(), cours2.end(), [&](uint32_t m) {
      TypeCoursXi d{};
      return LireCours(m, d) && d.parente != 0 && (d.domaineCours.semaines.Semaines() & semaines) != 0 &&
             PlacesSeChevauchent(c, d);
    });
    if (!chevauche) continue;
    DepositionnerCoursParService(n, {}, ParametresTraitement().DomaineTraitement(true));
    ++bilan.NbCoursDepositionnes;
    Inserer(bilan.CoursConcernes, n);
  }
}

std::function<int(TFichePartieElevesEnCommun&)>& MontrerParDefaut() {
  static std::function<int(TFichePartieElevesEnCommun&)> montrer;
  return montrer;
}

}  // namespace

std::function<int(TFichePartieElevesEnCommun&)>& PortMontrerPartieElevesEnCommun() { return MontrerParDefaut(); }

// ---- Validation -----------------------------------------------------------------------------

void AppliquerPairesParties(const TPairesParties& paires, TBilanPartiesElevesEnCommun& bilan) {
  RendreLiensObligatoiresPartiesElevesCommuns();
  // Withdrawals first: the students the planner took out of a part.
  for (const TPairePartie& p : paires.Lignes()) {
    if (p.EstEntete()) continue;
    for (const TElevePaire& e : p.Eleves) {
      if (e.Appartenance == e.AppartenanceRetenue) continue;
      const uint8_t r = e.AppartenanceRetenue;
      if (r == 0 || r == AP_Partie2) RetirerEleveDeLaRessource(e.Eleve, p.Partie1, false);
      if (r == 0 || r == AP_Partie1) RetirerEleveDeLaRessource(e.Eleve, p.Partie2, false);
    }
  }
  for (const TPairePartie& p : paires.Lignes()) {
    if (p.EstEntete() || (p.Etat != EP_LienAvecEleves && p.Etat != EP_LienSansEleve)) continue;
    // Groups that hold both parts lose part 2.
    TCardinalDynArray groupes;
    ListeRessourcesContenant(p.Partie1, G::Groupe, groupes);
    for (uint32_t g : groupes) {
      TCardinalDynArray composantes;
      ComposantesDuGroupe(g, composantes);
      if (std::find(composantes.begin(), composantes.end(), p.Partie2) == composantes.end()) continue;
      ++bilan.NbGroupesModifies;
      Inserer(bilan.GroupesModifies, g);
      SoustraireComposanteGroupe(p.Partie2, g);
    }
    bool groupeCommun = false;
    {
      TCardinalDynArray restants;
      ListeRessourcesContenant(p.Partie1, G::Groupe, restants);
      for (uint32_t g : restants) {
        TCardinalDynArray composantes;
        ComposantesDuGroupe(g, composantes);
        if (std::find(composantes.begin(), composantes.end(), p.Partie2) != composantes.end()) groupeCommun = true;
      }
    }
    if (p.Partie1 != p.Partie2 && !groupeCommun) AjusterCoursDesParties(p.Partie1, p.Partie2, bilan);
    // The link: mandatory while students stay in both; optional between
    // two parts of one diploma; none otherwise.
    if (TPairesParties::ElevesRetenusDansLesDeux(p) > 0) AjouterLienRessources(p.Partie1, p.Partie2, true);
    else if (RessourcePrincipale(p.Partie1) == RessourcePrincipale(p.Partie2))
      AjouterLienRessources(p.Partie1, p.Partie2, false);
  }
}

// ---- The dialog -----------------------------------------------------------------------------

TFichePartieElevesEnCommun::TFichePartieElevesEnCommun(TPairesParties paires, QWidget* parent)
    : QDialog(parent), paires_(std::move(paires)) {
  setObjectName("FichePartieElevesEnCommun");
  setWindowTitle(Q(PartieEleves_Titre));
  auto* principal = new QVBoxLayout(this);
  for (const TChaineRessource* t : {&PartieEleves_Ligne1, &PartieEleves_Ligne2}) principal->addWidget(new QLabel(Q(*t), this));
  principal->addWidget(new QLabel(Q(PartieEleves_Ligne3) + " " + SigneEtat(EP_LienAvecEleves, false) +
                                      Q(PartieEleves_Ligne3Suite),
                                  this));
  principal->addWidget(new QLabel("  " + Q(PartieEleves_Ligne4), this));
  principal->addWidget(new QLabel(Q(PartieEleves_Ligne5) + " " + SigneEtat(EP_SansLienAvecEleves, false) + ".", this));
  auto* listes = new QHBoxLayout;
  auto* gauche = new QVBoxLayout;
  titreParties_ = new QLabel(Q(PartieEleves_ListeDePartie), this);
  parties_ = NouvelleTable(this, 3);
  parties_->setObjectName("ListeDeParties");
  parties_->setHorizontalHeaderLabels({Q(PartieEleves_Partie1), Q(PartieEleves_Lien), Q(PartieEleves_Partie2)});
  parties_->setColumnWidth(0, 178);
  parties_->setColumnWidth(1, 60);
  parties_->setColumnWidth(2, 178);
  gauche->addWidget(titreParties_);
  gauche->addWidget(parties_);
  auto* droite = new QVBoxLayout;
  titreEleves_ = new QLabel(this);
  titreEleves_->setObjectName("TitreEleveConcerne");
  eleves_ = NouvelleTable(this, 3);
  eleves_->setObjectName("ListeEleves");
  eleves_->setSelectionMode(QAbstractItemView::NoSelection);
  eleves_->setColumnWidth(0, 140);
  eleves_->setColumnWidth(1, 98);
  eleves_->setColumnWidth(2, 98);
  droite->addWidget(titreEleves_);
  droite->addWidget(eleves_);
  listes->addLayout(gauche);
  listes->addLayout(droite);
  principal->addLayout(listes);
  auto* boutons = new QHBoxLayout;
  retablir_ = new QPushButton(Q(PartieEleves_Retablir), this);
  retablir_->setObjectName("BoutonRetablir");
  annuler_ = new QPushButton(Q(PartieEleves_Annuler), this);
  annuler_->setObjectName("BoutonAnnuler");
  valider_ = new QPushButton(Q(PartieEleves_Valider), this);
  valider_->setObjectName("BoutonValider");
  valider_->setEnabled(false);
  boutons->addWidget(retablir_);
  boutons->addStretch();
  boutons->addWidget(annuler_);
  boutons->addWidget(valider_);
  principal->addLayout(boutons);
  resize(860, 480);

  connect(annuler_, &QPushButton::clicked, this, [this] { done(2); });
  connect(valider_, &QPushButton::clicked, this, [this] { Valider(); });
  connect(retablir_, &QPushButton::clicked, this, [this] { RetablirTout(); });
  connect(parties_, &QTableWidget::cellClicked, this, [this](int ligne, int) {
    if (!SelectionnerPaire(size_t(ligne))) parties_->selectRow(int(courante_));
  });
  connect(parties_, &QTableWidget::cellDoubleClicked, this, [this](int ligne, int colonne) {
    if (colonne == 1) BasculerLien(size_t(ligne));
  });
  connect(eleves_, &QTableWidget::cellClicked, this, [this](int ligne, int colonne) {
    if (colonne == 1 || colonne == 2) BasculerEleve(size_t(ligne), colonne == 1);
  });
  RemplirParties();
  SelectionnerPaire(1);
  MettreAJourValider();
}

TFichePartieElevesEnCommun::~TFichePartieElevesEnCommun() = default;

void TFichePartieElevesEnCommun::RemplirParties() {
  parties_->setRowCount(int(paires_.Nombre()));
  for (size_t i = 0; i < paires_.Nombre(); ++i) {
    const TPairePartie& p = paires_.Lignes()[i];
    const int l = int(i);
    if (p.EstEntete()) {
      QString texte;
      if (p.Diplome == 0) {
        texte = Q(PartieEleves_AutresClasses);
        titreParties_->setText("  " + Q(PartieEleves_ListeDePartieOuDiplome));
      } else {
        texte = Q(LibelleDiplomeSelonAffichage(p.Diplome, true, GA_Liste));
      }
      auto* t = CelluleTable(texte);
      QFont f = t->font();
      f.setBold(true);
      t->setFont(f);
      t->setBackground(QColor(0xE0, 0xE0, 0xE0));
      parties_->setItem(l, 0, t);
      for (int c = 1; c < 3; ++c) {
        parties_->setItem(l, c, CelluleTable({}));
        parties_->item(l, c)->setBackground(QColor(0xE0, 0xE0, 0xE0));
      }
      continue;
    }
    const bool diplomes = EstDiplome(p.Partie1) && EstDiplome(p.Partie2);
    parties_->setItem(l, 0, CelluleTable(TextePartie(p.Partie1)));
    auto* lien = CelluleTable(SigneEtat(p.Etat, diplomes), true);
    if (p.Etat == EP_SansLienAvecEleves) lien->setForeground(QColor(Qt::red));
    parties_->setItem(l, 1, lien);
    parties_->setItem(l, 2, CelluleTable(TextePartie(p.Partie2)));
  }
}

void TFichePartieElevesEnCommun::RemplirEleves() {
  if (courante_ >= paires_.Nombre()) return;
  const TPairePartie& p = paires_.Lignes()[courante_];
  titreEleves_->setText(Q(PartieEleves_ElevesConcernes) + " : " +
                        QString::number(TPairesParties::ElevesRetenusDansLesDeux(p)) + "/" +
                        QString::number(p.Eleves.size()));
  eleves_->setHorizontalHeaderLabels({Q(PartieEleves_Etudiants), TextePartie(p.Partie1), TextePartie(p.Partie2)});
  eleves_->setRowCount(int(p.Eleves.size()));
  const bool lien = p.Etat == EP_LienAvecEleves || p.Etat == EP_LienSansEleve;
  for (size_t i = 0; i < p.Eleves.size(); ++i) {
    const TElevePaire& e = p.Eleves[i];
    const int l = int(i);
    auto* nom = CelluleTable(Q(LibelleEtudiantSelonAffichage(e.Eleve)));
    const uint8_t montre = e.Appartenance == AP_Deux ? e.AppartenanceRetenue : e.Appartenance;
    auto* c1 = CelluleTable((montre & AP_Partie1) ? QStringLiteral("✔") : QString(), true);
    auto* c2 = CelluleTable((montre & AP_Partie2) ? QStringLiteral("✔") : QString(), true);
    if (e.Appartenance == AP_Deux) {
      // Still in both without a link: red.
      if (!lien) nom->setForeground(QColor(Qt::red));
    } else {
      for (QTableWidgetItem* x : {nom, c1, c2}) x->setBackground(QColor(0xF0, 0xF0, 0xF0));
    }
    c1->setForeground(QColor(0, 0x90, 0));
    c2->setForeground(QColor(0, 0x90, 0));
    eleves_->setItem(l, 0, nom);
    eleves_->setItem(l, 1, c1);
    eleves_->setItem(l, 2, c2);
  }
}

void TFichePartieElevesEnCommun::MettreAJourValider() { valider_->setEnabled(paires_.ValidationPermise()); }

bool TFichePartieElevesEnCommun::SelectionnerPaire(size_t ligne) {
  if (ligne >= paires_.Nombre() || paires_.Lignes()[ligne].EstEntete()) return false;
  courante_ = ligne;
  parties_->selectRow(int(ligne));
  RemplirEleves();
  return true;
}

void TFichePartieElevesEnCommun::BasculerLien(size_t ligne) {
  if (ligne >= paires_.Nombre() || paires_.Lignes()[ligne].EstEntete()) return;
  const TPairePartie& p = paires_.Lignes()[ligne];
  if (!paires_.BasculerLien(ligne, EstDiplome(p.Partie1) && EstDiplome(p.Partie2)))
    AfficherBoiteDeDialogue(true, PartieEleves_LienImpossible.Texte(), PartieEleves_TitreLienImpossible.Texte(), false,
                            0, 0, 0, nullptr, BD_OK, GB_Alerte);
  MettreAJourValider();
  RemplirParties();
  SelectionnerPaire(ligne);
}

void TFichePartieElevesEnCommun::BasculerEleve(size_t rang, bool partie1) {
  if (!paires_.BasculerEleve(courante_, rang, partie1)) return;
  RemplirParties();
  SelectionnerPaire(courante_);
  MettreAJourValider();
}

void TFichePartieElevesEnCommun::RetablirTout() {
  paires_.RetablirTout();
  MettreAJourValider();
  RemplirParties();
  SelectionnerPaire(courante_);
}

void TFichePartieElevesEnCommun::Valider() {
  if (!paires_.ValidationPermise()) return;
  Patienter2(PartieEleves_Traitement.Texte(), [this] { AppliquerPairesParties(paires_, bilan_); });
  done(1);
}

// ---- The check and its report ---------------------------------------------------------------

bool ControlerPartiesElevesEnCommun(const TCardinalDynArray& ressources, bool forcer,
                                    TBilanPartiesElevesEnCommun& bilan, bool avecDialogue) {
  bilan.Annule = false;
  bilan.NbCoursDepositionnes = bilan.NbCoursModifies = bilan.NbGroupesModifies = 0;
  const TParametresConfiguration* c = ConfigurationBaseCourante();
  TPairesParties paires = ChercherPairesParties(ressources, forcer, c && c->LienSelonAutresClasses());
  if (paires.Nombre() < 2) return false;
  if (!avecDialogue) return true;
  TFichePartieElevesEnCommun fiche(std::move(paires));
  const int resultat = PortMontrerPartieElevesEnCommun() ? PortMontrerPartieElevesEnCommun()(fiche) : fiche.exec();
  const TBilanPartiesElevesEnCommun& fait = fiche.Bilan();
  bilan.NbCoursDepositionnes = fait.NbCoursDepositionnes;
  bilan.NbCoursModifies = fait.NbCoursModifies;
  bilan.NbGroupesModifies = fait.NbGroupesModifies;
  bilan.GroupesModifies = fait.GroupesModifies;
  bilan.CoursConcernes = fait.CoursConcernes;
  bilan.Annule = resultat != 1;
  return true;
}

void SignalerCoherenceAffectation(const TBilanPartiesElevesEnCommun& bilan) {
  const std::string message = MessageCoherenceAffectation(bilan);
  if (message.empty()) return;
  bool extraire = false;
  AfficherInformationAvecCoche(message, CaseCoherenceAffectation(bilan), true, true, extraire);
  if (!extraire) return;
  ActualiserCoursAffiches(bilan.CoursConcernes);
}

bool ReprendreGestionEleves() {
  TBilanPartiesElevesEnCommun bilan;
  Patienter2(PartieEleves_Traitement.Texte(), [&] {
    if (!XiRessource) return;
    TCardinalDynArray diplomes;
    {
      TPositionXi position(XiRessource);
      ParcourirRessourcesDuGenre(G::Classe, [&] {
        diplomes.push_back(XiArticleCourant(XiRessource));
        return false;
      });
    }
    if (!ControlerPartiesElevesEnCommun(diplomes, false, bilan, true)) RendreLiensObligatoiresPartiesElevesCommuns();
  });
  SignalerCoherenceAffectation(bilan);
  return !bilan.Annule;
}

void InstallerVerificationPartiesElevesEnCommun() {
  // Links switched to follow the students: the pairs of those diplomas,
  // forced, with the dialog and the report; refused when cancelled.
  InstallerVerificationElevesEnCommun([](const TCardinalDynArray& diplomes) {
    TBilanPartiesElevesEnCommun bilan;
    ControlerPartiesElevesEnCommun(diplomes, true, bilan, true);
    SignalerCoherenceAffectation(bilan);
    return !bilan.Annule;
  });
  // An older base: diplomas whose links follow their students but whose
  // parts share students without a link.
  PortsTraitementApresLecture().LiensClassesIncoherents = [](TSupNetBase&) {
    TCardinalDynArray diplomes;
    if (!XiRessource) return false;
    {
      TPositionXi position(XiRessource);
      ParcourirRessourcesDuGenre(G::Classe, [&] {
        diplomes.push_back(XiArticleCourant(XiRessource));
        return false;
      });
    }
    return ExistePartiesElevesEnCommunSansLien(diplomes);
  };
}

}  // namespace vt
