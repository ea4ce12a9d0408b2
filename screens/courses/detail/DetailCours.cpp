#include "screens/courses/detail/DetailCours.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "data/commun/TableEntite.h"
#include "data/cours/EnregistrementCours.h"
#include "data/familles/SupRelationFamille.h"
#include "data/familles/SupSousFamille.h"
#include "data/matieres/SupMatiere.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/xi/Xi.h"
#include "domain/textes/TextesCours.h"
#include "foundation/calendar/Domaine.h"
#include "domain/acces/AccesCours.h"
#include "screens/courses/occurrences/FenetreDetailPlaceCours.h"
#include "screens/planning/occupation/CalculTauxOccupation.h"
#include "screens/planning/occupation/OccupationDeLaBase.h"

namespace vt {

VT_TEXTE(EcrDetailCoursTitreDureeNonPlaceeCours, "Moy. hebdo.")
VT_TEXTE(EcrDetailCoursHintDureeSeance, "Durée d'une session")
VT_TEXTE(EcrDetailCoursHintDureeSuivi, "Durée des cours non mobiles et des cours mobiles placés")
VT_TEXTE(EcrDetailCoursHintCumul, "Durée totale sur la période (rapportée à la moyenne pour les cours mobiles non placés)")
VT_TEXTE(EcrDetailCoursHintMoyenne, "Durée moyenne par semaine des cours mobiles non placés")
VT_TEXTE(SupConstPond_2, "Pond.")
VT_TEXTE(EcrAffCoursDeRessourceEt, "Ét.")
VT_TEXTE(SupConstMatière2, "Matière")
inline const TChaineRessource DetailCours_SupConstPeriode2{"SupConstPeriode2", "Période"};

namespace {

// The weeks of the period in which a teacher takes part in the course.
uint64_t SemainesDeLEnseignant(uint32_t cours, uint32_t enseignant, uint64_t periode) {
  uint64_t semaines = 0;
  TCardinalDynArray ressources;
  if (!XiRelationCours || !XiCours) return 0;
  TPositionXi position(XiCours);
  XiLire(XiCours, cours);
  ParcourirRessourcesDuCours(
      [&] {
        const TypeRelationCoursXi& r = RelationCoursCourante();
        if (r.ressource == enseignant) semaines |= r.semaines;
        return false;
      },
      true, periode, false);
  return semaines & periode;
}

// Minutes of a course over some weeks: each occurrence when placed, its
// spread share when not (only when asked).
int64_t MinutesSurSemaines(const TypeCoursXi& c, uint64_t semaines, bool compterNonPlaces) {
  const uint32_t h = PlacesParHeure();
  if (!h) return 0;
  int64_t minutes = 0;
  for (int s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s) {
    if (!(semaines >> s & 1u)) continue;
    if (EstPlace(c.etat))
      minutes += int64_t(c.duree) * 60 / h;
    else if (compterNonPlaces)
      minutes += MinutesCoursNonPlaceSemaine(c, s);
  }
  return minutes;
}

std::string NomRessourceDetail(uint32_t n) {
  TypeRessourceXi r;
  if (!TRessource::Lire(n, r)) return {};
  const std::string nom = EnChaine(r.nom);
  return nom.empty() ? EnChaine(r.code) : nom;
}

}  // namespace

bool SuiviHebdomadaireCFAAffiche = false;

std::optional<int64_t> MinutesMoyennesCoursMobile(uint32_t duree, uint32_t placesParHeure, uint32_t nombreSemaines,
                                                  const TypeDomaineHebdomadaire& potentielles,
                                                  const TypeDomaineHebdomadaire& periode) {
  const int64_t k = TMethodesDomaine::NombreSemaines(potentielles);
  if (!placesParHeure || !k) return std::nullopt;
  const int64_t total = int64_t(duree) * 60 / placesParHeure * nombreSemaines;
  int64_t moyenne = total / k;
  if (TMethodesDomaine::NombreSemaines(periode) == 1) {
    const TypeDomaineHebdomadaire premieres =
        TMethodesDomaine::PremieresSemaines(potentielles, static_cast<int32_t>(total % k));
    if (premieres.Semaines() & periode.Semaines()) ++moyenne;
  }
  return moyenne;
}

std::vector<TypeLigneDetailCours> CalculerCoursDetail(uint32_t sousFamille, const TypeDomaineHebdomadaire& periode,
                                                      uint32_t enseignant, bool compterNonPlaces) {
  std::vector<TypeLigneDetailCours> lignes;
  TypeSousFamilleXi sf;
  if (!XiRelationFamille || !XiCours || !TSousFamille::Lire(sousFamille, sf)) return lignes;
  std::set<uint32_t> matieres;
  {
    TPositionXi position(XiRelationFamille);
    for (bool encore = XiPremier(XiRelationFamille, 0); encore; encore = XiSuivant(XiRelationFamille, 0)) {
      const TypeRelationFamilleXi& r = RelationFamilleCourante();
      if (r.Famille == sf.Famille && r.SousFamille == sousFamille && r.Genre == GF_Matieres) matieres.insert(r.Element);
    }
  }
  const uint64_t masque = periode.Semaines();
  std::vector<uint32_t> cours;
  {
    TPositionXi position(XiCours);
    for (bool encore = XiPremier(XiCours, 0); encore; encore = XiSuivant(XiCours, 0))
      if (matieres.count(CoursCourant().matiere)) cours.push_back(XiArticleCourant(XiCours));
  }
  std::set<uint32_t> vus;  // a subject related twice lists its courses once
  for (uint32_t n : cours) {
    TypeCoursXi c;
    if (!TCours::Lire(n, c) || c.parente == uint8_t(TypeParenteCours::CoursPere) || !vus.insert(n).second) continue;
    const uint64_t semainesCours = EstPlace(c.etat) ? c.domaineCours.semaines.Semaines() : c.domainePotentiel.semaines.Semaines();
    if (!(semainesCours & masque)) continue;
    const uint64_t comptees =
        enseignant ? SemainesDeLEnseignant(n, enseignant, masque) : (c.domaineCours.semaines.Semaines() & masque);
    if (!comptees) continue;
    lignes.push_back({n, c.clesTri[0], c.clesTri[1], MinutesSurSemaines(c, comptees, compterNonPlaces)});
  }
  std::stable_sort(lignes.begin(), lignes.end(), [](const TypeLigneDetailCours& a, const TypeLigneDetailCours& b) {
    return std::pair(a.cle1, a.cle2) < std::pair(b.cle1, b.cle2);
  });
  return lignes;
}

TFicheDetailCours::TFicheDetailCours(uint32_t sousFamille, const TypeDomaineHebdomadaire& periode, uint32_t enseignant,
                                     QWidget* parent)
    : QDialog(parent) {
  TypeChaineCourte30 nom;
  QString titre = QString::fromStdString(EcrDetailCoursTitreFenetre.Texte());
  if (NomSousFamille(sousFamille, nom)) titre += QString::fromStdString(EnChaine(nom));
  titre += "'";
  if (enseignant)
    titre += " " + QString::fromStdString(EcrDetailCoursTitreFenetrePourLeProf.Texte()) +
             QString::fromStdString(NomRessourceDetail(enseignant)) + "'";
  setWindowTitle(titre);
  lignes_ = CalculerCoursDetail(sousFamille, periode, enseignant, ParametresUtilisateur().OccupationCoursNonPlaces());

  suivi_ = SuiviHebdomadaireCFAAffiche;
  liste_ = new QTableWidget(this);
  liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  liste_->setSelectionMode(QAbstractItemView::NoSelection);
  liste_->verticalHeader()->hide();
  liste_->verticalHeader()->setDefaultSectionSize(19);
  enum { Duree, Cumul, Ponderation, Periode, JourHeure, Type, Etat, Matiere, Enseignants, Diplomes, Salles, Nombre };
  const QString titres[Nombre] = {
      QString::fromStdString(SupConstDuree.Texte()),
      QString::fromStdString(suivi_ ? EcrDetailCoursTitreDureeNonPlaceeCours.Texte() : EcrDetailCoursTitreCumulDureeCours.Texte()),
      QString::fromStdString(SupConstPond_2.Texte()),
      QString::fromStdString(DetailCours_SupConstPeriode2.Texte()),
      QString::fromStdString(SupConstDate1.Texte()),
      QString::fromStdString(SupConstType1.Texte()),
      QString::fromStdString(EcrAffCoursDeRessourceEt.Texte()),
      QString::fromStdString(SupConstMatière2.Texte()),
      QString::fromStdString(SupConstEnseignant1.Texte()),
      QString::fromStdString(SupConstDiplome2.Texte()),
      QString::fromStdString(FenetreDetailPlaceCours_SupConstSalle1.Texte())};
  liste_->setColumnCount(Nombre);
  for (int k = 0; k < Nombre; ++k) liste_->setHorizontalHeaderItem(k, new QTableWidgetItem(titres[k]));
  liste_->horizontalHeaderItem(Duree)->setToolTip(
      QString::fromStdString(suivi_ ? EcrDetailCoursHintDureeSuivi.Texte() : EcrDetailCoursHintDureeSeance.Texte()));
  liste_->horizontalHeaderItem(Cumul)->setToolTip(
      QString::fromStdString(suivi_ ? EcrDetailCoursHintMoyenne.Texte() : EcrDetailCoursHintCumul.Texte()));
  // Without a teacher given, every teacher of the course is listed; with one, the column would repeat it.
  liste_->setColumnHidden(Enseignants, enseignant != 0);
  liste_->setRowCount(int(lignes_.size()));
  TPositionXi position(XiCours);
  for (int i = 0; i < int(lignes_.size()); ++i) {
    const uint32_t numero = lignes_[size_t(i)].cours;
    TypeCoursXi c;
    TCours::Lire(numero, c);
    XiLire(XiCours, numero);  // the course texts read the current course
    std::string enseignants, diplomes, salles, typologie;
    TCardinalDynArray ressources;
    RessourcesDuCours(numero, false, periode.Semaines(), ressources);
    for (uint32_t r : ressources) {
      std::string& texte = TRessource::Genre(r) == TypeGenreRessource::Professeur ? enseignants
                           : TRessource::Genre(r) == TypeGenreRessource::Salle  ? salles
                                                                                : diplomes;
      texte += (texte.empty() ? "" : ", ") + NomRessourceDetail(r);
    }
    if (c.typologie) NomTypologieCours(c.typologie, typologie);
    const bool mobileNonPlace = c.coursMobile != 0 && !EstPlace(c.etat);
    QString duree = QString::fromStdString(LibelleHeure(c.duree * 2)).trimmed();
    QString cumul = QString::fromStdString(TexteHeuresMinutes(lignes_[size_t(i)].minutes));
    if (suivi_) {
      // The follow-up splits the mobile courses still to place from the others.
      if (mobileNonPlace) duree.clear();
      const std::optional<int64_t> moyenne =
          mobileNonPlace ? MinutesMoyennesCoursMobile(c.duree, PlacesParHeure(), c.nombreSemaines,
                                                      c.domainePotentiel.semaines, periode)
                         : std::nullopt;
      cumul = moyenne ? QString::fromStdString(TexteHeuresMinutes(*moyenne)) : QString();
    }
    const QString textes[Nombre] = {duree,
                                    cumul,
                                    QString::fromStdString(TTextesCours::TextePonderation()),
                                    QString::fromStdString(TTextesCours::TextePeriode(periode.Semaines())),
                                    QString::fromStdString(TTextesCours::TexteJourHeure(false)),
                                    QString::fromStdString(typologie),
                                    QString::number(c.etat),
                                    QString::fromStdString(TTextesCours::TexteMatiere()),
                                    QString::fromStdString(enseignants),
                                    QString::fromStdString(diplomes),
                                    QString::fromStdString(salles)};
    for (int k = 0; k < Nombre; ++k) {
      auto* e = new QTableWidgetItem(textes[k]);
      if (k == Duree || k == Cumul || k == Ponderation || k == JourHeure)
        e->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      liste_->setItem(i, k, e);
    }
  }
  liste_->resizeColumnsToContents();
  fermer_ = new QPushButton(QString::fromStdString(SupConstFermer1.Texte()), this);
  connect(fermer_, &QPushButton::clicked, this, &QDialog::reject);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(liste_, 1);
  auto* bas = new QHBoxLayout;
  bas->addStretch();
  bas->addWidget(fermer_);
  principal->addLayout(bas);
  resize(760, 360);
}

void AfficherDetailCours(uint32_t sousFamille, const TypeDomaineHebdomadaire& periode, uint32_t enseignant,
                         QWidget* parent) {
  TFicheDetailCours fiche(sousFamille, periode, enseignant, parent);
  fiche.exec();
}

}  // namespace vt
