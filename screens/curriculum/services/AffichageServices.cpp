/*
 * Shows the hours of one view (by subject, teacher, diploma or room) as a foldable list, with a
 * line of totals for teachers. Recalculer is the main path: it sets the view, declares the
 * columns, fills the period and runs the calculation, whose result is kept in resultat_.
 * RemplirListe then puts the numbers of the visible lines in affichees_, and painting, selection,
 * prints and export go from a displayed row through affichees_ to the result. Whatever changes a
 * line's visibility must therefore call RemplirListe again. The parameters form writes the user's
 * settings directly, and the installer connects the display to the column editor, the prints and
 * the export.
 */
#include "screens/curriculum/services/AffichageServices.h"

#include <optional>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <bit>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "data/civilites/SupPonderation.h"
#include "data/matieres/SupMatiere.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/textes/TextesRessources.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "exchange/export/rules/ColonnesExport.h"
#include "foundation/services/AvancerPatience.h"
#include "foundation/services/Patience.h"
#include "foundation/text/Textes.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/ressource/AffichageCoursRessource.h"
#include "screens/courses/ressource/DetailMatieresPerso.h"
#include "screens/courses/ressource/rules/MatieresPersoCours.h"
#include "screens/courses/ressource/rules/LignesCoursRessource.h"
#include "screens/curriculum/rules/FormatsPonderation.h"
#include "screens/curriculum/rules/TextesServices.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupSousFamille.h"
#include "foundation/serialisation/Proprietes.h"
#include "screens/resources/sheets/FicheFamille.h"
#include "ui/lists/skin/BulleTitre.h"
#include "ui/lists/skin/CelluleSous.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/lists/tabs/ObjetsAffichage.h"
#include "printing/screens/kinds/EcrImpServiceSalle.h"
#include "screens/selection/FicheSelection.h"
#include "ui/lists/columns/ApplicationColonnes.h"
#include "ui/lists/columns/ColonnesFamilles.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/columns/EditeurColonnes.h"
#include "ui/lists/skin/ListeLignes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/GroupBox.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

VT_TEXTE(EcrAffServicesDecomptesHoraires, "Décomptes horaires")
VT_TEXTE(EcrAffServicesPersonnalise, "Extraction personnalisée,")
VT_TEXTE(EcrAffServicesAPartirCoursExtraits, "à partir des cours extraits")
VT_TEXTE(EcrAffServicesAPartirTousCours, "à partir de tous les cours")
inline const TChaineRessource SupConstCalcul_des_services_en_cours_9{"SupConstCalcul_des_services_en_cours_...9",
                                                               "Calcul des services en cours..."};
VT_TEXTE(EcrAffServicesHeuresPonderees, "Heures pondérées")
VT_TEXTE(EcrAffServicesHintTotal, "Total des heures placées, non placées et pondérées")
VT_TEXTE(EcrAffServicesHintTotal2, "Total des heures placées et non placées")
VT_TEXTE(EcrAffServicesHintEcart, "Écart entre le total et l'apport")
VT_TEXTE(EcrAffServicesPond, "Pondération")
VT_TEXTE(EcrAffServicesEcartP, "Écart P.")
VT_TEXTE(EcrAffServicesEcartPond, "Afficher l'écart dû à la pondération")
VT_TEXTE(EcrAffServicesPonderation, "Afficher la pondération")
VT_TEXTE(SupConstPermuter_les_colonnes_enseignant_et_dipl5, "Permuter les colonnes enseignant et diplôme")
VT_TEXTE(EcrAffServicesPermuterSurProf, "Permuter les colonnes matière et diplôme")
VT_TEXTE(EcrAffServicesPermuterSurClasse, "Permuter les colonnes matière et enseignant")
VT_TEXTE(SupConstDeploiement_en_cours4, "Déploiement en cours...")
inline const TChaineRessource EcrAffServicesCumulerPar{"EcrAffCoursDeRessourceCumulerPar", "Cumuler par"};
inline const TChaineRessource EcrAffServicesRubriques{"EcrImportFamillesS", "famille"};
inline const TChaineRessource EcrAffServicesDetailDesCours{"SupConstDetailDesCoursMin", "détail des cours"};
inline const TChaineRessource EcrAffServicesSansEnseignant{"SupServiSansEnseignant", "Sans enseignant"};
inline const TChaineRessource EcrAffServicesSansDiplome{"SupServiSansDiplome", "Sans diplôme"};
inline const TChaineRessource EcrAffServicesSansSalle{"SupServiSansSalle", "Sans salle"};
VT_TEXTE(EcrAffServicesNonPlaces, "Non placés")
inline const TChaineRessource EcrAffServicesSurOuvres{"SupColonSurOuvresL", "Hors fériés"};
inline const TChaineRessource EcrAffServicesSurOuvresCourt{"SupColonSurOuvresC", "Ouvrés"};
VT_TEXTE(EcrAffServicesSurFeries, "Fériés")
VT_TEXTE(EcrAffServicesTotal, "Total")
VT_TEXTE(EcrAffServicesRubrique, "Rubrique")
VT_TEXTE(EcrAffServicesLabelTotaux, "Totaux : ")
VT_TEXTE(EcrParametresListesPreferencesServicesMatieres, "Préférences des services par matière")
VT_TEXTE(EcrParametresListesPreferencesServicesEnseignants, "Préférences des services par enseignant")
VT_TEXTE(EcrParametresListesPreferencesServicesDiplomes, "Préférences des services par diplôme")
VT_TEXTE(EcrParametresListesPreferencesServicesSalles, "Préférences des services par salle")
VT_TEXTE(EcrParamServicesUnqtDesCoursExtraits, "Calculer uniquement à partir des cours extraits")
VT_TEXTE(EcrParamServicesNePasAfficherSansRubriquesMatiere, "Afficher les matières sans rubrique")
VT_TEXTE(EcrParamServicesNePasAfficherSansRubriquesProfesseur, "Afficher les enseignants sans rubrique")
VT_TEXTE(EcrParamServicesNePasAfficherSansRubriquesClasse, "Afficher les diplômes sans rubrique")
VT_TEXTE(EcrParamServicesNePasAfficherSansRubriquesSalle, "Afficher les salles sans rubrique")
VT_TEXTE(EcrParamServicesSansColonneMatiere, "Afficher la colonne des matières")
// Keys whose texts other screens already give.
inline const TChaineRessource Services_SupConstAu{"SupConstAu", "au"};
inline const TChaineRessource Services_SupConstFermer{"SupConstFermer", "Fermer"};
inline const TChaineRessource Services_SupConstPreferencesDeCalcul{"SupConstPreferencesDeCalcul",
                                                                   "Préférences de calcul"};
inline const TChaineRessource Services_SupConstPreferencesDAffichage{"SupConstPreferencesDAffichage",
                                                                     "Préférences d'affichage"};
inline const TChaineRessource Services_SupConstComptabiliserCoursNonPlaces{"SupConstComptabiliserCoursNonPlaces",
                                                                           "Comptabiliser les cours non placés"};
inline const TChaineRessource Services_SupConstComptabiliserJoursFeries{"SupConstComptabiliser_les_jours_fériés6",
                                                                        "Comptabiliser les jours fériés"};
inline const TChaineRessource Services_SupConstSansRubrique{"SupConstSans_rubrique2", "Sans rubrique"};
inline const TChaineRessource Services_SupConstMatiereMin{"SupConstMatiereMin", "matière"};
inline const TChaineRessource Services_SupConstEnseignantMin{"SupConstEnseignantMin", "enseignant"};
inline const TChaineRessource Services_SupConstDiplome1{"SupConstDiplome1", "diplôme"};
inline const TChaineRessource Services_SupConstSalle{"SupConstSalle", "salle"};
inline const TChaineRessource Services_SupConstMatiere{"SupConstMatière2", "Matière"};
inline const TChaineRessource Services_SupConstEnseignant{"SupConstEnseignant1", "Enseignant"};
inline const TChaineRessource Services_SupConstDiplome{"SupConstDiplome2", "Diplôme"};
inline const TChaineRessource Services_SupConstSalle1{"SupConstSalle1", "Salle"};
inline const TChaineRessource Services_SupConstPlaces{"SupConstPlacés2", "Placés"};
inline const TChaineRessource Services_SupConstApport{"SupConstApport1", "Apport"};
inline const TChaineRessource Services_SupConstEcart{"SupConstEcart1", "Ecart"};
inline const TChaineRessource Services_SupConstDuree{"SupConstDurée", "Durée"};

using namespace services;

namespace {

// The display built or shown last, not owned. Afficher takes the place back when another display
// had it, and the destructor clears it only when it still points to the object being destroyed, so
// that the end of an older display does not hide a newer one.
TFicheAffichageServices* ficheServices = nullptr;
// The level shown of each view, kept for the run: rubric totals at first.
std::array<uint8_t, 4> niveauxServices{};

const TChaineRessource& TitreParametresServices(TModeServices m) {
  switch (m) {
    case MS_Matieres: return EcrParametresListesPreferencesServicesMatieres;
    case MS_Professeurs: return EcrParametresListesPreferencesServicesEnseignants;
    case MS_Diplomes: return EcrParametresListesPreferencesServicesDiplomes;
    case MS_Salles: return EcrParametresListesPreferencesServicesSalles;
  }
  return EcrParametresListesPreferencesServicesEnseignants;
}

// The grouping of each column position of the view: the user's column order
// when it was built, else the order of the catalogue's defaults.
std::array<uint8_t, 6> ColonnesDeLaVueServices(TModeServices m) {
  std::array<uint8_t, 6> c{};
  const auto& criteres = CriteresServices();
  // The stored orders lie in one flat table, five entries a view. For mode value 2, position 3 is
  // entry 2 * 5 + 3 - 1 = 12. Position 0 is not stored and stays 0, so that the result can be
  // indexed by column position.
  for (size_t p = 1; p <= 5; ++p) c[p] = criteres[size_t(m) * 5 + p - 1];
  // An order counts as built once one of its first three positions is set. Positions 4 and 5 are
  // not looked at, so an order with only those set still gives way to the defaults.
  const bool construites = c[1] || c[2] || c[3];
  if (construites) return c;
  switch (m) {
    case MS_Matieres: return {0, CS_Famille, CS_Matiere, CS_Professeur, CS_Diplome, CS_Rien};
    case MS_Professeurs: return {0, CS_Famille, CS_Professeur, CS_Matiere, CS_Diplome, CS_Rien};
    case MS_Diplomes: return {0, CS_Famille, CS_Diplome, CS_Matiere, CS_Professeur, CS_Rien};
    case MS_Salles: return {0, CS_Famille, CS_Salle, CS_Matiere, CS_Professeur, CS_Diplome};
  }
  return c;
}

// Whatever is neither teacher nor room becomes Classe. The callers pass only the teacher, diploma
// and room criteria, so in practice the default case is the diploma.
TypeGenreRessource GenreDuCritereServices(uint8_t critere) {
  switch (critere) {
    case CS_Professeur: return TypeGenreRessource::Professeur;
    case CS_Salle: return TypeGenreRessource::Salle;
    default: return TypeGenreRessource::Classe;
  }
}

// The course's resources of the criterion's kind, by name.
QString RessourcesDuCoursServices(uint32_t cours, uint8_t critere) {
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(cours, relations);
  QStringList noms;
  const TypeGenreRessource genre = GenreDuCritereServices(critere);
  for (uint32_t n : relations) {
    TypeRelationCoursXi l{};
    if (!TRelationCours::Lire(n, l)) continue;
    const TypeGenreRessource g = l.genre;
    // The diploma criterion takes classes, TD groups, options and groups together; teachers and
    // rooms must match their kind exactly.
    const bool retenu = genre == TypeGenreRessource::Classe
                            ? g == TypeGenreRessource::Classe || g == TypeGenreRessource::TD ||
                                  g == TypeGenreRessource::Option || g == TypeGenreRessource::Groupe
                            : g == genre;
    if (!retenu) continue;
    const QString nom = QString::fromStdString(NomRessource(uint32_t(l.ressource)));
    // The names are compared, not the resource numbers, so a resource tied to the course by
    // several relations appears once, and so do two resources that bear the same name.
    if (!noms.contains(nom)) noms << nom;
  }
  return noms.join(", ");
}

// The colour of the total lines of a level: the skin's level colours, or
// without skin three blues from dark to light.
QColor CouleurTotalServices(const TKvdCustomAbstractList* liste, uint32_t niveau) {
  const TQLSkinListe* l = TQLSkinListe::ListeSkinneeDe(liste);
  // The skin's ranks run the other way from the levels: level 0 asks for rank 4 of 4, level 2 for
  // rank 2.
  if (l && l->EstSkinnee()) return VersQColor(TQLSkinListe::CouleurNiveau(liste, 4 - int32_t(niveau), 4));
  static const QColor couleurs[3] = {QColor(0x31, 0x58, 0x9C), QColor(0xA9, 0xC4, 0xEB), QColor(0xD3, 0xE1, 0xF5)};
  // The bound keeps the index inside the table: a level above 2 gets the lightest blue.
  return couleurs[std::min<uint32_t>(niveau, 2)];
}

bool ContinueServices(const TypeDomaineHebdomadaire& d) {
  // One unbroken run of weeks: the bits above the lowest form a single block.
  const uint64_t s = d.Semaines();
  // An empty selection counts as unbroken, which also keeps the test below from working on a
  // lowest bit that does not exist.
  if (!s) return true;
  // This isolates the lowest bit set; adding it to s carries through the lowest run. For 0110 the
  // sum is 1000, which shares no bit with 0110: one block. For 1010 the sum is 1100, which still
  // shares 1000: the weeks are broken.
  const uint64_t bas = s & (~s + 1);
  return ((s + bas) & s) == 0;
}

}  // namespace

TFicheAffichageServices* TFicheAffichageServices::Instance() { return ficheServices; }

// An empty or unknown tab name gives the teachers view, so the function has an answer for whatever
// name it gets.
TModeServices TFicheAffichageServices::ModeDeOnglet(const std::string& onglet) {
  if (onglet == "MATIERES") return MS_Matieres;
  if (onglet == "CLASSES") return MS_Diplomes;
  if (onglet == "SALLES") return MS_Salles;
  return MS_Professeurs;
}

// Builds the widgets and their callbacks once and runs no calculation. It ends with DefinirVue so
// that the mode is known before the frame is laid out; the list's columns are declared later, by
// Afficher or Recalculer.
TFicheAffichageServices::TFicheAffichageServices(QWidget* parent, std::string onglet)
    : QWidget(parent), onglet_(std::move(onglet)) {
  ficheServices = this;
  setObjectName(QStringLiteral("FicheAffichageServices"));
  titre_ = new TQLSkinPanelTitre(this);
  titre_->setObjectName(QStringLiteral("PanelTitreService"));
  titre_->SetTypeTitre(EnumTypeTitre::TT_Principal);
  titre_->setFixedHeight(24);
  comboDebut_ = new QComboBox(this);
  comboDebut_->setObjectName(QStringLiteral("ComboDateDebut"));
  comboDebut_->setMaxVisibleItems(7);
  comboFin_ = new QComboBox(this);
  comboFin_->setObjectName(QStringLiteral("ComboDateFin"));
  comboFin_->setMaxVisibleItems(7);
  // QComboBox::activated is sent for the user's choice and not for setCurrentIndex. RemplirPeriode
  // can thus set both boxes without starting another calculation.
  connect(comboDebut_, &QComboBox::activated, this, [this](int i) { ChoisirJourDebut(i); });
  connect(comboFin_, &QComboBox::activated, this, [this](int i) { ChoisirJourFin(i); });
  labelAu_ = new QLabel(Q(Services_SupConstAu), this);
  labelDetail_ = new QLabel(this);
  labelDetail_->setObjectName(QStringLiteral("LabelDetail"));
  // The band's own configuration button opens the display's parameters.
  titre_->SetBoutonConfiguration(true);
  titre_->OnConfigurationClick = [this](QObject*) { OuvrirParametres(); };

  liste_ = new TQLSkinListe(this);
  liste_->setObjectName(QStringLiteral("ListeServices"));
  TKvdStringList* l = liste_->Liste();
  // A row folds or unfolds the rows under it.
  PreparerListeDepliable(l);
  liste_->SetAvecBouton(TBoutonListe::Cle, true);
  // The editor may have changed which columns exist, their order or their widths, so the display
  // is rebuilt through DeclarerColonnes rather than repainted.
  liste_->OnBoutonCleClick = [this](TQLSkinListe*) {
    EditerColonnesListes(this);
    Recalculer();
  };
  // Four levels: rubrics, the second grouping, the third, the courses.
  liste_->SetNombreNiveaux(4);
  // The list counts its levels from 1 and vue_.NiveauAffiche from 0. Afficher and CliquerNiveau
  // convert between the two, and so must any new code that touches the level.
  liste_->SetNiveauCourant(1);
  liste_->OnBoutonNiveauClick = [this](TQLSkinListe* s) { CliquerNiveau(s->NiveauCourant()); };
  // remplissage_ is raised while the code itself changes the selection. Without this test, filling
  // the list would run SurSelection, which clears coursSelectionnes_ and hides the course sheet.
  liste_->SurSelection = [this](TQLSkinListe*) {
    if (!remplissage_) SurSelection();
  };
  // The family menu opens from the rubric column's title, the weighting
  // menu from the weighting column's.
  liste_->OnMouseUp = [this](TQLSkinListe* s, QMouseEvent* e) {
    if (!e || e->button() != Qt::LeftButton) return;
    const TCelluleSous sous = CelluleSous(*s->Liste(), e->position().toPoint());
    if (!sous.SurTitre()) return;
    const TDefinitionColonne* d =
        sous.colonne ? DefinitionDe(QString::fromStdString(sous.colonne->Identifiant.Texte())) : nullptr;
    if (!d) return;
    if (d->Sorte == TColonne::Rubrique) {
      // From the title the menu opens only with two families or more, as a single one leaves
      // nothing to choose. A menu that is not shown does not close either, so WA_DeleteOnClose
      // would not free it and it is deleted by hand.
      QMenu* menu = MenuFamille();
      if (menu->actions().size() > 1) menu->popup(QCursor::pos());
      else delete menu;
    } else if (d->Sorte == TColonne::Ponderee && vue_.Mode == MS_Professeurs) {
      // The title goes through the button's own click, so both ways lead to the same menu at the
      // same place.
      boutonPonderation_->click();
    }
  };

  // Hints of the titles, and the press on a subject that shows the
  // personalised subjects of its course.
  appuiMatieres_ = CreerAppuiMatieres();
  // The filter is installed after appuiMatieres_ has been created, because eventFilter passes it
  // the viewport's events without a null test.
  l->viewport()->installEventFilter(this);
  l->viewport()->setMouseTracking(true);

  // The small flat buttons laid over the list's titles.
  auto boutonPlat = [this](const char* nom, const char* image, const QString& texte, int cote) {
    auto* b = new QToolButton(this);
    b->setObjectName(QLatin1String(nom));
    // The program's picture; its sign only when the picture is missing.
    if (const QImage i = ImageColonne(image); !i.isNull()) {
      b->setIcon(QIcon(QPixmap::fromImage(i)));
      // The picture is limited to the button's side: with a side of 15 a 24 by 24 picture is asked
      // for at 15 by 15, while a 12 by 12 one keeps its size.
      b->setIconSize(i.size().boundedTo(QSize(cote, cote)));
    } else {
      b->setText(texte);
    }
    b->setAutoRaise(true);
    b->setFixedSize(cote, cote);
    return b;
  };
  boutonInverser_ = boutonPlat("BtnInverser", "IntervertirColonne", QStringLiteral("⇄"), 21);
  connect(boutonInverser_, &QToolButton::clicked, this, [this] { Inverser(); });
  boutonPonderation_ = boutonPlat("BtnPopup2", "choixFamille", QStringLiteral("▾"), 15);
  connect(boutonPonderation_, &QToolButton::clicked, this, [this] {
    // The menu can live on the stack because exec returns only once it has closed. The false entry
    // shows the gap due to the weighting, the true one the weighting itself.
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("PopUpPonderation"));
    menu.addAction(Q(EcrAffServicesEcartPond), this, [this] { ChoisirTextePonderation(false); });
    menu.addAction(Q(EcrAffServicesPonderation), this, [this] { ChoisirTextePonderation(true); });
    menu.exec(boutonPonderation_->mapToGlobal(QPoint(0, boutonPonderation_->height())));
  });
  boutonFamille_ = boutonPlat("BtnPopup1", "choixFamille", QStringLiteral("▾"), 15);
  connect(boutonFamille_, &QToolButton::clicked, this, [this] { OuvrirMenuFamille(); });

  labelTotaux_ = new QLabel(Q(EcrAffServicesLabelTotaux), this);
  labelTotaux_->setObjectName(QStringLiteral("LabelTotaux"));
  totaux_ = new TQLSkinListe(this);
  totaux_->setObjectName(QStringLiteral("ListeTotaux"));
  TKvdStringList* t = totaux_->Liste();
  t->SetDefaultRowHeight(19);
  t->SetOptions({TListOption::goVertLine});
  t->SetKvdOptions(TKvdOptions{});
  totaux_->SetScrollBars(TScrollStyle::ssHorizontal);
  // Scrolling the totals scrolls the services to the same columns.
  t->OnPreTopLeftChanged = [this](TKvdDrawAbstractList*, TListCoord, TListCoord nouveau) {
    TKvdStringList* il = liste_->Liste();
    // Display positions count from 1 and the list's left column from 0, hence the subtraction.
    // With the first total column at position 5, premiere is 4, and totals scrolled to column 2
    // put the list at column 6.
    const int32_t premiere = colonnesTotaux_.empty() ? 0 : il->PositionAffichage(il->IndiceColonne(colonnesTotaux_.front().Identifiant)) - 1;
    // std::clamp needs its low bound not to exceed the high one. The inner max sees to that when
    // the fixed columns are as many as the columns of the list.
    il->SetColonneGauche(std::clamp(premiere + nouveau.X, il->FixedCols(), std::max(il->ColCount() - 1, il->FixedCols())));
    // The button lies over a title that has just moved. It is hidden at once, and DisposerElements
    // shows it again at the new place if its column is still in view.
    boutonPonderation_->hide();
    DisposerElements();
  };
  DefinirVue();
}

TFicheAffichageServices::~TFicheAffichageServices() {
  if (ficheServices == this) ficheServices = nullptr;
}

QSize TFicheAffichageServices::CalculerDimensions(TClasseTaille, const QRect& disponible, bool& sansSeparateur) {
  sansSeparateur = true;
  return disponible.size();
}

void TFicheAffichageServices::Disposer(TClasseTaille, const QRect&, const QRect& zone) {
  setGeometry(zone);
  DisposerElements();
}

void TFicheAffichageServices::DefinirVue() {
  // Each tab has its own display: while tabs switch, the current tab may
  // still be the one left.
  const auto& onglet = PortAffichageCourant().NomOngletCourant;
  // The tab name given at construction comes first. The current tab is asked for only when that
  // name is empty, and without either of them ModeDeOnglet answers with the teachers view.
  vue_.Mode = ModeDeOnglet(!onglet_.empty() ? onglet_ : onglet ? onglet() : std::string());
  // The setting is copied without being negated: in spite of its name, true means that the subject
  // column is shown, as the caption of its box in the parameters form says.
  vue_.AvecColonneMatiere = ParametresUtilisateur().SansColonneMatiere();
  vue_.Colonnes = ColonnesDeLaVueServices(vue_.Mode);
  vue_.NiveauAffiche = niveauxServices[vue_.Mode];
}

// Declares the columns but computes nothing. Setting affiche_ is what lets the next Actualiser go
// through to Recalculer and fill the rows.
void TFicheAffichageServices::Afficher() {
  ficheServices = this;
  DefinirVue();
  affiche_ = true;
  liste_->SetNiveauCourant(vue_.NiveauAffiche + 1);
  DeclarerColonnes();
}

// With affiche_ lowered, Actualiser returns at once, so a hidden display costs no calculation when
// the data change.
void TFicheAffichageServices::Masquer() {
  affiche_ = false;
  MasquerFicheCours();
}

void TFicheAffichageServices::Actualiser(int32_t) {
  // The box of a course's subjects reads the lines: they stay while it shows.
  if (!affiche_ || DetailMatieres()) return;
  Recalculer();
}

// The order matters. The columns and the period both depend on the mode that DefinirVue sets, and
// RemplirPeriode stores the corrected dates in the user's settings, from which Calculer reads them
// back.
void TFicheAffichageServices::Recalculer() {
  DefinirVue();
  coursSelectionnes_.clear();
  DeclarerColonnes();
  RemplirPeriode();
  Calculer();
}

// The services lists are two kinds apart, in the order of the modes: mode value 1 gives the
// subject list's kind plus 2.
uint8_t TFicheAffichageServices::SorteListe() const { return uint8_t(SLC_ServicesMatiere + 2 * vue_.Mode); }

// Searches the list's columns before the totals' copies, so a column present in both gives a
// pointer into colonnes_. DessinerCellule and Cellule rely on it: they subtract colonnes_.data()
// to get the column's rank. The pointer does not outlive the next DeclarerColonnes, which clears
// both vectors.
const TFicheAffichageServices::TDefinitionColonne* TFicheAffichageServices::DefinitionDe(
    const QString& identifiant) const {
  for (const auto* v : {&colonnes_, &colonnesTotaux_})
    for (const TDefinitionColonne& d : *v)
      if (d.Identifiant == identifiant) return &d;
  return nullptr;
}

// Rebuilds the description of the columns in colonnes_, then the list's real columns from it, then
// the rubric columns, and last applies the user's layout. The layout must come after the columns
// it places, and the base widths are read after the layout.
void TFicheAffichageServices::DeclarerColonnes() {
  using C = TColonne;
  const auto& p = ParametresUtilisateur();
  // The mode is the index here, so the suffixes must keep the order of TModeServices. In the rooms
  // view "ColFamille" becomes "ColFamilleSS".
  static const char* const suffixes[] = {"SM", "SP", "SC", "SS"};
  const QString suffixe = QString::fromLatin1(suffixes[vue_.Mode]);
  const auto id = [&](const char* racine) { return QString::fromLatin1(racine) + suffixe; };
  // The same condition is given to the calculation in Calculer. Both must agree, or the columns
  // would split holidays that the result does not count apart. The rooms view does not split them.
  const bool feries = p.ComptabiliserJoursFeries() && vue_.Mode != MS_Salles;
  colonnes_.clear();
  colonnes_.push_back({C::Rubrique, id("ColFamille"), Q(EcrAffServicesRubrique), {}});
  // The grouping columns in the view's order.
  for (size_t pos = 2; pos <= 5; ++pos) switch (vue_.Colonnes[pos]) {
      case CS_Matiere:
        if (vue_.Mode != MS_Matieres || vue_.AvecColonneMatiere)
          colonnes_.push_back({C::Matiere, id("ColMatiere"), Q(Services_SupConstMatiere), {}});
        break;
      case CS_Professeur:
        colonnes_.push_back({C::Professeur, id("ColProfesseur"), Q(Services_SupConstEnseignant), {}});
        break;
      case CS_Diplome: colonnes_.push_back({C::Diplome, id("ColDiplome"), Q(Services_SupConstDiplome), {}}); break;
      case CS_Salle: colonnes_.push_back({C::Salle, id("ColSalle"), Q(Services_SupConstSalle1), {}}); break;
      default: break;
    }
  if (feries) {
    // The column without holidays keeps the identifier of the single placed column, so one entry
    // of the user's layout serves both forms. Only the holiday column brings a new identifier.
    colonnes_.push_back({C::HorsFeries, id("ColDureeEnseignee"), Q(Services_SupConstPlaces), Q(EcrAffServicesSurOuvres)});
    colonnes_.push_back({C::SurFeries, id("ColDureeSurFeries"), Q(Services_SupConstPlaces), Q(EcrAffServicesSurFeries)});
  } else {
    colonnes_.push_back({C::Placee, id("ColDureeEnseignee"), Q(Services_SupConstPlaces), {}});
  }
  // In the rooms view this column has an identifier of its own, "ColNonPlacesSS", which is not the
  // common root followed by the suffix. Code that builds identifiers from the root would miss it.
  if (p.CompterCoursNonPlaces())
    colonnes_.push_back({C::NonPlacee, vue_.Mode == MS_Salles ? QStringLiteral("ColNonPlacesSS") : id("ColDureeNonPlaces"),
                         Q(EcrAffServicesNonPlaces), {}});
  if (vue_.Mode == MS_Matieres || vue_.Mode == MS_Professeurs)
    colonnes_.push_back({C::Ponderee, id("ColDureePonderee"),
                         vue_.Mode == MS_Professeurs && textePonderation_ ? Q(EcrAffServicesPond) : Q(EcrAffServicesEcartP),
                         {}, vue_.Mode == MS_Matieres ? Q(EcrAffServicesHeuresPonderees) : QString()});
  colonnes_.push_back({C::Totale, id("ColDureeTotale"), Q(EcrAffServicesTotal), {},
                       vue_.Mode == MS_Matieres || vue_.Mode == MS_Professeurs ? Q(EcrAffServicesHintTotal)
                                                                              : Q(EcrAffServicesHintTotal2)});
  if (vue_.Mode == MS_Professeurs) {
    colonnes_.push_back({C::Apport, id("ColApport"), Q(Services_SupConstApport), Q(Services_SupConstDuree)});
    colonnes_.push_back({C::EcartApport, id("ColEcartApport"), Q(Services_SupConstApport), Q(Services_SupConstEcart),
                         Q(EcrAffServicesHintEcart)});
  }
  TKvdStringList* l = liste_->Liste();
  liste_->SupprimerColonnes();
  // No column stays fixed while the columns are being replaced. The count is set again near the
  // end, when there are rubric columns to scroll.
  l->SetFixedCols(0);
  // The titles take two fixed rows, so at least two rows must exist before they are fixed.
  if (l->RowCount() < 2) l->SetRowCount(2);
  l->SetFixedRows(2);
  for (size_t k = 0; k < colonnes_.size(); ++k) {
    const TDefinitionColonne& d = colonnes_[k];
    // The single placed column starts at 150, the width of the two columns of 75 that replace it
    // when holidays are counted apart.
    auto* c = new TInfoColonneCallbacks(TypeChaineCourte30::De(d.Identifiant.toStdString()),
                                        d.Sorte == C::Placee ? 150 : 75, int32_t(d.Sorte),
                                        d.Bas.isEmpty() ? d.Haut : d.Haut + " " + d.Bas);
    // The callbacks keep the identifier and look the definition up at each painting. A pointer or
    // reference to d would dangle as soon as colonnes_ is cleared and filled again.
    const QString ident = d.Identifiant;
    c->SurDessinerCellule = [this, ident](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                          TListKvdDrawState etat) {
      if (const TDefinitionColonne* def = DefinitionDe(ident))
        DessinerCellule(*def, liste, aRow, rect, etat.Contient(TListKvdDrawStateItem::gdSelected));
    };
    c->SurDessinerTitre = [this, ident](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                        TListKvdDrawState) {
      if (const TDefinitionColonne* def = DefinitionDe(ident)) DessinerTitre(*def, liste, aRow, rect);
    };
    // Acting on a cell folds or unfolds its total line.
    BasculerLigneAuModifier(*c, this, [this](int32_t ligne) { BasculerLigneAffichee(ligne); });
    liste_->AjouterInfoColonne(c);
  }
  // The rubric columns of the chosen family kind, on the views by teacher
  // and by diploma.
  bool rubriques = false;
  if (vue_.Mode == MS_Professeurs || vue_.Mode == MS_Diplomes) {
    const int32_t vue = vue_.Mode == MS_Professeurs ? VS_Professeurs : VS_Classes;
    // The diplomas view always tries to add rubric columns; the teachers view does so only when a
    // kind of family columns has been chosen, 0 standing for none.
    if (vue_.Mode == MS_Professeurs ? ChoixColonnesFamilles() != 0 : true) {
      TRoutinesColonnesFamilles routines;
      routines.Valeur = [this](int32_t ligne, const std::string& nom) -> std::string {
        const TLignesServices* lignes = Lignes();
        // The rows handed to this routine count from 1 while affichees_ counts from 0: row 1 reads
        // affichees_[0], and row 0 or a row past the end gives an empty text.
        if (!lignes || ligne < 1 || size_t(ligne) > affichees_.size()) return {};
        const auto v = CelluleRubrique(lignes->Ligne(affichees_[size_t(ligne - 1)]).Cellules, nom);
        return v ? TexteDureeSecondes(*v) : std::string();
      };
      routines.Total = [this](int32_t, const std::string& nom) -> std::string {
        if (!resultat_) return {};
        const auto v = CelluleRubrique(resultat_->Lignes.Totaux().Cellules, nom);
        return v ? TexteDureeSecondes(*v) : std::string();
      };
      // The totals are declared before the rubric columns are added, because DeclarerTotaux
      // removes every column of the totals list and would take the new rubric columns with it.
      DeclarerTotaux();
      rubriques = AjouterColonnesFamilles(GenreColonnesFamilles(vue), uint32_t(liste_->NombreColonnes()) + 1, vue,
                                          *liste_, vue_.Mode == MS_Professeurs ? totaux_ : nullptr, routines);
    }
  }
  // When no rubric column was added, the totals may not have been declared yet. If they were,
  // doing it again loses nothing, since they hold only the ordinary columns.
  if (vue_.Mode == MS_Professeurs && !rubriques) DeclarerTotaux();
  // The catalogue's titles of the taught column, which the column editor
  // shows, follow whether holidays are counted apart.
  if (auto d = RechercherDefinitionColonne(SorteListe(), id("ColDureeEnseignee").toStdString())) {
    const std::string court = feries ? EcrAffServicesSurOuvresCourt.Texte() : Services_SupConstPlaces.Texte();
    const std::string titre = feries ? EcrAffServicesSurOuvres.Texte() : Services_SupConstPlaces.Texte();
    // The definition is written back only when one of its two titles really differs, so that
    // declaring the columns again does not touch the catalogue each time.
    if (LibelleCourtColonne(*d) != court || LibelleLongColonne(*d) != titre) {
      ModifierLibelleCourtColonne(*d, court);
      ModifierLibelleLongColonne(*d, titre);
      ModifierDefinitionColonne(*d);
    }
  }
  // The user's layout of the view's list: positions, widths, states.
  if (!DefinitionsDeLaSorte(SorteListe()).empty()) {
    const TPortsEditeurColonnes& ports = PortsEditeurColonnes();
    AppliquerTableColonnes(*liste_, SorteListe(), ports.ClasseLargeur ? ports.ClasseLargeur() : 0);
    for (const TDefinitionColonne& d : colonnes_) {
      liste_->SetColonneModifiable(d.Identifiant, true);
      // Columns the view no longer has in its settings stay off.
      if (d.Sorte == C::Matiere && vue_.Mode == MS_Matieres && !vue_.AvecColonneMatiere)
        liste_->SetColonneVisible(d.Identifiant, false);
    }
  }
  // With rubric columns the grouping columns stay in place as they scroll.
  if (rubriques) {
    const int32_t fixes = vue_.Mode == MS_Professeurs ? 4 : 5;
    // The strict comparison leaves at least one column to scroll: four columns are fixed only when
    // the list has five or more.
    if (l->ColCount() > fixes) l->SetFixedCols(fixes);
  }
  // Keeps the grouping columns' widths as the layout gives them. PartagerLargeurGroupements goes
  // back to these before it widens anything, so that successive resizes do not add up.
  largeursBase_.clear();
  for (const TDefinitionColonne& d : colonnes_)
    if (CritereDeColonne(d.Sorte) != CS_Rien) largeursBase_[d.Identifiant] = liste_->LargeurColonneNommee(d.Identifiant);
  // CleLargeurPartagee gives no negative value, so -1 differs from any key and the next
  // DisposerElements shares the width out again.
  largeurPartagee_ = -1;
  const bool enseignants = vue_.Mode == MS_Professeurs;
  totaux_->setVisible(enseignants);
  labelTotaux_->setVisible(enseignants);
  boutonPonderation_->setVisible(enseignants);
  // The button appears as soon as the kind has one family, even though its title opens the menu
  // only from two.
  boutonFamille_->setVisible(NombreFamillesDuGenre(GenreFamilleRubriques(vue_.Mode)) > 0);
  switch (vue_.Mode) {
    case MS_Matieres:
    case MS_Salles: boutonInverser_->setToolTip(Q(SupConstPermuter_les_colonnes_enseignant_et_dipl5)); break;
    case MS_Professeurs: boutonInverser_->setToolTip(Q(EcrAffServicesPermuterSurProf)); break;
    case MS_Diplomes: boutonInverser_->setToolTip(Q(EcrAffServicesPermuterSurClasse)); break;
  }
  titre_->SetHintIcone(Q(TitreParametresServices(vue_.Mode)));
  ActualiserAides();
  DisposerElements();
}

void TFicheAffichageServices::DeclarerTotaux() {
  using C = TColonne;
  colonnesTotaux_.clear();
  totaux_->SupprimerColonnes();
  // The comparison relies on the order of TColonne: the grouping kinds come before Placee and the
  // durations from Placee on. A new grouping kind declared after Placee would wrongly get a total.
  for (const TDefinitionColonne& d : colonnes_)
    if (d.Sorte >= C::Placee) colonnesTotaux_.push_back(d);
  TKvdStringList* t = totaux_->Liste();
  t->SetFixedRows(0);
  for (const TDefinitionColonne& d : colonnesTotaux_) {
    auto* c = new TInfoColonneCallbacks(TypeChaineCourte30::De(d.Identifiant.toStdString()),
                                        d.Sorte == C::Placee ? 150 : 75, int32_t(d.Sorte), QString());
    const C sorte = d.Sorte;
    // The text is asked for at each painting, so the totals follow a new result without their
    // columns being declared again. The kind is captured by value and does not depend on
    // colonnesTotaux_ staying in place.
    c->SurDessinerCellule = [this, sorte](TKvdCustomAbstractList* liste, int32_t, int32_t, const QRect& rect,
                                          TListKvdDrawState) {
      QPainter* p = liste->Canvas();
      if (!p) return;
      p->save();
      p->fillRect(rect, CouleurTotalServices(liste, 0));
      p->setPen(Qt::white);
      QFont f = p->font();
      f.setBold(true);
      p->setFont(f);
      p->drawText(rect.adjusted(2, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, TexteTotal(sorte));
      p->restore();
    };
    totaux_->AjouterInfoColonne(c);
  }
  totaux_->InitialiserNombreLignes(1, 0, 0);
}

void TFicheAffichageServices::ActualiserAides() {
  // The level hints name the groupings down to the courses.
  QStringList noms{Q(EcrAffServicesRubriques)};
  // Only positions 2 and 3 are named, even in the rooms view with its longer order: the four
  // levels are the rubric, two groupings and the courses.
  for (size_t pos = 2; pos <= 3; ++pos) switch (vue_.Colonnes[pos]) {
      case CS_Matiere: noms << Q(Services_SupConstMatiereMin); break;
      case CS_Professeur: noms << Q(Services_SupConstEnseignantMin); break;
      case CS_Diplome: noms << Q(Services_SupConstDiplome1); break;
      case CS_Salle: noms << Q(Services_SupConstSalle); break;
      default: break;
    }
  noms << Q(EcrAffServicesDetailDesCours);
  // Level n joins the first n names. With the teachers' default order, level 1 reads "Cumuler par
  // famille" and level 2 "Cumuler par famille / enseignant".
  for (int32_t n = 1; n <= 4; ++n)
    liste_->SetHintNiveau(n, Q(EcrAffServicesCumulerPar) + " " + QStringList(noms.mid(0, n)).join(" / "));
}

// Gives the title as one text, with a line break between its upper and lower parts where there are
// two. DessinerTitre cuts it at that break. An identifier without a definition, such as a rubric
// column's, gives an empty title.
QString TFicheAffichageServices::TitreColonne(const QString& identifiant) const {
  const TDefinitionColonne* d = DefinitionDe(identifiant);
  if (!d) return {};
  if (d->Sorte == TColonne::Rubrique) {
    // The chosen family names the rubrics.
    const TypeGenreFamilles genre = GenreFamilleRubriques(vue_.Mode);
    // Ranks count from 1 and 0 means that no family is chosen, hence the element at rang - 1. A
    // rank beyond the present number of families falls through to the fixed title.
    if (const uint32_t rang = FamilleRubriquesDuGenre()[genre]) {
      TPossede<TArrayOfNumero> familles(TArrayOfNumero::Create(false, false));
      FamillesDuGenre(genre, familles.get());
      if (rang <= uint32_t(familles->GetNombreElements()))
        return QString::fromStdString(NomFamille(familles->Element(int32_t(rang) - 1)));
    }
  }
  return d->Bas.isEmpty() ? d->Haut : d->Haut + "\n" + d->Bas;
}

void TFicheAffichageServices::DessinerTitre(const TDefinitionColonne& d, TKvdCustomAbstractList* liste, int32_t aRow,
                                            const QRect& rect) {
  QPainter* p = liste->Canvas();
  if (!p) return;
  // The method runs for each of the two title rows and works out the whole title each time, then
  // draws the part that belongs to its row. "Non placés" in a column too narrow for it becomes
  // "Non" above "placés".
  QString haut = TitreColonne(d.Identifiant), bas;
  if (const qsizetype i = haut.indexOf('\n'); i >= 0) {
    bas = haut.mid(i + 1);
    haut = haut.left(i);
  } else if (const qsizetype e = haut.indexOf(' ');
             e > 0 && QFontMetrics(p->font()).horizontalAdvance(haut) > rect.width() - 4) {
    // Too wide: cut at its first space over the two rows.
    bas = haut.mid(e + 1);
    haut = haut.left(e);
  }
  // The cut above may have filled the lower part, so this test comes after it: a title still in
  // one piece is drawn on row 1 and nothing on row 0.
  if (bas.isEmpty()) {
    // One line: on the lower row, next to the lower titles.
    if (aRow == 1) DessinerTitreGras(*p, rect, haut);
    return;
  }
  DessinerTitreGras(*p, rect, aRow == 0 ? haut : bas);
}

void TFicheAffichageServices::DessinerCellule(const TDefinitionColonne& d, TKvdCustomAbstractList* liste,
                                              int32_t aRow, const QRect& rect, bool selectionnee) {
  QPainter* p = liste->Canvas();
  // The list's rows include the two title rows, while affichees_ counts data rows only. A title
  // row gives a negative index and is turned away by the test below.
  const int32_t i = aRow - liste->FixedRows();
  const TLignesServices* lignes = Lignes();
  if (!p || !lignes || i < 0 || size_t(i) >= affichees_.size()) return;
  const TLigneService& l = lignes->Ligne(affichees_[size_t(i)]);
  // The column's rank among the view's columns: a total line is painted
  // from its own level's column on.
  const int32_t rang = int32_t(&d - colonnes_.data());
  p->save();
  // Levels 0 to 2 are total lines and level 3 is a course. A total of level 1 is coloured from
  // column 1 on and leaves column 0 plain, which draws the steps of the grouping. A selected row
  // keeps the list's own background.
  if (!selectionnee && l.Niveau < 3 && uint32_t(rang) >= l.Niveau)
    p->fillRect(rect, CouleurTotalServices(liste, l.Niveau));
  QFont f = p->font();
  f.setBold(l.Niveau < 3);
  p->setFont(f);
  if (!selectionnee) {
    // Columns left of the line's own level repeat the names of the totals above it, so they are
    // written in gray. For a course line these are columns 0 to 2; a level 0 line has none and is
    // all white.
    if (l.Niveau == 0) p->setPen(Qt::white);
    else if (uint32_t(rang) < std::min<uint32_t>(l.Niveau, 3)) p->setPen(Qt::gray);
    else p->setPen(Qt::black);
    // Red marks the cells where the weighting itself stands in place of the gap. The condition is
    // that of TexteCellule, and the two must change together.
    if (d.Sorte == TColonne::Ponderee && textePonderation_ && l.Cours && vue_.Mode == MS_Professeurs)
      p->setPen(Qt::red);
  }
  const bool groupement = CritereDeColonne(d.Sorte) != CS_Rien;
  QRect zone = rect.adjusted(3, 0, -3, 0);
  if (d.Sorte == TColonne::Matiere && LigneAvecMatieresPerso(i)) {
    // The picture at the cell's right tells that a press shows the detail.
    const QImage image = ImageColonne("DeployerDetailLigneFerme");
    p->drawImage(QPoint(rect.right() - image.width() - 1, rect.top() + (rect.height() - image.height()) / 2), image);
    // The text's zone ends before the picture, so that a long subject name does not run under it.
    zone.setRight(rect.right() - image.width() - 3);
  }
  p->drawText(zone, Qt::AlignVCenter | (groupement ? Qt::AlignLeft : Qt::AlignRight), TexteCellule(l, d.Sorte, rang));
  p->restore();
}

// Fills both day boxes from the selected weeks and brings the view's stored dates into line with
// them. Calculer takes its period from these dates, so this method must run first whenever the
// weeks or the view change.
void TFicheAffichageServices::RemplirPeriode() {
  semaines_.clear();
  const uint64_t ouvrees = ParametresUtilisateur().SemainesSelectionnees().Semaines() & MasqueSemainesServices;
  // Week w is bit w of the set, so bit 0 stands for no week: bits 3 and 5 set give weeks 3 and 5.
  // The list comes out in ascending order, which lets front and back serve as first and last week.
  for (int32_t w = 1; w <= 52; ++w)
    if ((ouvrees >> w) & 1u) semaines_.push_back(w);
  const int32_t jours = TTempsVT::JoursOuvres().Nombre();
  // Without a selected week or a working day there is no date to offer. The boxes are then emptied
  // and disabled, and the stored dates are left as they are.
  const bool avecSemaines = !semaines_.empty() && jours > 0;
  comboDebut_->setEnabled(avecSemaines);
  comboFin_->setEnabled(avecSemaines);
  labelAu_->setText(ContinueServices(ParametresUtilisateur().SemainesSelectionnees()) ? Q(Services_SupConstAu)
                                                                               : QStringLiteral("-"));
  if (!avecSemaines) {
    comboDebut_->clear();
    comboFin_->clear();
    return;
  }
  RemplirJoursPeriode(comboDebut_, comboFin_, semaines_.front(), semaines_.back());
  // The weekday of the stored dates, else the first and the last working day.
  TypePeriodes periodes = ParametresUtilisateur().DatesPeriodes();
  TypePeriode& p = periodes[size_t(vue_.Mode)];
  // The stored date's weekday among the working days; the last one when it
  // is not a working day any more.
  const auto rang = [&](TDateTime date, int32_t semaine, int32_t defaut) {
    // A date of 0 means that none is stored: the start then takes the first working day and the
    // end the last.
    if (date == 0) return defaut;
    const int32_t jour = TJourVT::JourDeLaDate(date);
    for (int32_t j = 0; j < jours; ++j)
      if (TJourVT::JourDeLaDate(DateJourPeriode(semaine, j)) == jour) return j;
    return jours - 1;
  };
  const int32_t debut = rang(p.debut, semaines_.front(), 0);
  int32_t fin = rang(p.fin, semaines_.back(), jours - 1);
  // Each date is built again from its weekday in the first or last selected week. A period running
  // from Tuesday to Thursday thus stays so when other weeks are selected, although its dates
  // change.
  p.debut = DateJourPeriode(semaines_.front(), debut);
  p.fin = DateJourPeriode(semaines_.back(), fin);
  // This can happen when a single week is selected: a start on Thursday and an end on Tuesday
  // become Thursday for both. The end's rank follows its date, so the box shows what is stored.
  if (p.debut > p.fin) {
    p.fin = p.debut;
    fin = debut;
  }
  comboDebut_->setCurrentIndex(debut);
  comboFin_->setCurrentIndex(std::clamp(fin, 0, comboFin_->count() - 1));
  // The settings are written only when the dates have changed, as this method runs at each
  // recalculation.
  if (!(periodes == ParametresUtilisateur().DatesPeriodes())) ParametresUtilisateur().DefinirDatesPeriodes(periodes);
}

void TFicheAffichageServices::ChoisirJourDebut(int32_t indice) {
  if (semaines_.empty()) return;
  TypePeriodes periodes = ParametresUtilisateur().DatesPeriodes();
  TypePeriode& p = periodes[size_t(vue_.Mode)];
  // The index in the box is the rank of a working day, counted from 0, in the first selected week.
  p.debut = DateJourPeriode(semaines_.front(), indice);
  // A start after the end takes the end's place.
  if (p.fin != 0 && p.debut > p.fin) p.debut = p.fin;
  ParametresUtilisateur().DefinirDatesPeriodes(periodes);
  // The boxes are filled again from the dates just stored, so that a start that had to be
  // corrected is shown corrected before the calculation runs.
  RemplirPeriode();
  Calculer();
}

void TFicheAffichageServices::ChoisirJourFin(int32_t indice) {
  if (semaines_.empty()) return;
  TypePeriodes periodes = ParametresUtilisateur().DatesPeriodes();
  TypePeriode& p = periodes[size_t(vue_.Mode)];
  p.fin = DateJourPeriode(semaines_.back(), indice);
  // The mirror of ChoisirJourDebut: the date just chosen gives way, not the other one. An end on
  // Monday with a start on Wednesday of the same week becomes Wednesday.
  if (p.fin < p.debut) p.fin = p.debut;
  ParametresUtilisateur().DefinirDatesPeriodes(periodes);
  RemplirPeriode();
  Calculer();
}

// Gathers the settings into one parameter record, runs the calculation behind the wait window and
// fills the lists from its result. It expects vue_ and the stored period to be up to date, which
// Recalculer and the two day choices see to.
void TFicheAffichageServices::Calculer() {
  const auto& u = ParametresUtilisateur();
  TParametresCalculServices p;
  p.Vue = vue_;
  const TypePeriode periode = u.DatesPeriodes()[size_t(vue_.Mode)];
  p.Debut = periode.debut;
  p.Fin = periode.fin;
  p.SemainesCourantes = u.SemainesSelectionnees().Semaines();
  // Must stay the same test as for the columns in DeclarerColonnes: the rooms view leaves holidays
  // aside whatever the setting says.
  p.ComptabiliserFeries = u.ComptabiliserJoursFeries() && vue_.Mode != MS_Salles;
  p.CompterNonPlaces = u.CompterCoursNonPlaces();
  p.SansRubriqueAffichee = u.PasSansRubrique();
  p.RangFamilleRubriques = FamilleRubriquesDuGenre()[GenreFamilleRubriques(vue_.Mode)];
  p.GenreRubriquesEnseignants = ChoixColonnesFamilles();
  p.LimiterAuxRessourcesVisibles = LimiterAuxRessourcesVisibles();
  p.UniquementCoursExtraits = u.UniquementCoursExtraits();
  // "Extracted courses only" is the display's own request, replayed first.
  DemandesServices().DefinirUniquementExtraits(u.UniquementCoursExtraits());
  // Only the address is taken, after the request above has been set. p is local and the
  // calculation ends before this method does, so nothing keeps the pointer afterwards.
  p.Demandes = &DemandesServices().Liste();
  // The wait window's interrupt button stops the walk at the next course.
  bool interruption = false;
  uint32_t compte = 0;
  // The wait window is advanced on one call in 256, which keeps its cost off the other 255. The
  // flag is returned on each call, so an interruption is seen at the next one. Both variables are
  // captured by reference and live until the end of the method.
  p.Interrompre = [&] {
    if (++compte % 256 == 0) AvancerPatience();
    return interruption;
  };
  // The answers kept for each course depend on the selected weeks, so they are dropped with the
  // result they went with.
  matieresPerso_.clear();
  // resultat_ is replaced well before affichees_ is filled again. A list painted in between would
  // look up old line numbers in the new lines, so both lists are hidden until then.
  liste_->setVisible(false);
  totaux_->setVisible(false);
  PatienterImp(
      SupConstCalcul_des_services_en_cours_9.Texte(),
      [&] { resultat_ = std::make_unique<TResultatServices>(CalculerServices(p)); }, false, true,
      [&] { interruption = true; });
  interrompu_ = resultat_ && resultat_->Interrompu;
  // After an interruption the lists stay hidden until a calculation runs to its end, and
  // TableImprimee gives a table with the period but no rows.
  if (interrompu_) return;
  liste_->setVisible(true);
  totaux_->setVisible(vue_.Mode == MS_Professeurs);
  ActualiserTitre();
  RemplirListe();
}

QMenu* TFicheAffichageServices::MenuFamille() {
  // Rebuilt at each opening: the families may have changed since.
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("PopupFamille"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const TypeGenreFamilles genre = GenreFamilleRubriques(vue_.Mode);
  TPossede<TArrayOfNumero> familles(TArrayOfNumero::Create(false, false));
  FamillesDuGenre(genre, familles.get());
  for (int32_t i = 0; i < familles->GetNombreElements(); ++i) {
    // Ranks count from 1, because a stored rank of 0 means that no family is chosen.
    const uint32_t rang = uint32_t(i) + 1;
    QAction* a = menu->addAction(QString::fromStdString(NomFamille(familles->Element(i))), this,
                                 [this, genre, rang] { ChoisirFamilleRubriques(genre, rang); });
    a->setCheckable(true);
    a->setChecked(FamilleRubriquesDuGenre()[genre] == rang);
  }
  return menu;
}

void TFicheAffichageServices::OuvrirMenuFamille() {
  QMenu* menu = MenuFamille();
  // Unlike the title, the button opens the menu from a single family on. An empty menu is never
  // shown, so it has to be deleted here.
  if (menu->isEmpty()) {
    delete menu;
    return;
  }
  menu->popup(boutonFamille_->mapToGlobal(QPoint(0, boutonFamille_->height())));
}

void TFicheAffichageServices::ChoisirFamilleRubriques(TypeGenreFamilles genre, uint32_t rang) {
  // The choice is kept by kind of family and not by view, so views that use the same kind share
  // it. The rubrics are part of the grouping, hence a new calculation rather than a repaint.
  FamilleRubriquesDuGenre()[genre] = rang;
  Recalculer();
}

void TFicheAffichageServices::ActualiserTitre() {
  const auto& u = ParametresUtilisateur();
  titre_->SetCaption(Q(EcrAffServicesDecomptesHoraires));
  const QString origine =
      Q(u.UniquementCoursExtraits() ? EcrAffServicesAPartirCoursExtraits : EcrAffServicesAPartirTousCours);
  labelDetail_->setText(DemandesServices().Personnalisee() ? Q(EcrAffServicesPersonnalise) + " " + origine : origine);
}

// Gives the name a grouping column shows for a line. The rubric, the subject and the view's own
// kind of resource are read from the line's ranks; another kind of resource is only known through
// the line's course.
QString TFicheAffichageServices::LibelleGroupement(const TLigneService& l, TCritereService critere) const {
  const TypeGenreRessource genreLigne = GenreRessourceDesLignes(vue_);
  switch (critere) {
    case CS_Famille:
      return l.RangRubrique ? QString::fromStdString(NomRubriqueDuRang(l.RangRubrique)) : Q(Services_SupConstSansRubrique);
    case CS_Matiere: {
      // Without a subject, or with one that can no longer be read, the cell stays empty; unlike a
      // missing resource, it has no text of its own.
      const uint32_t m = MatiereDuRang(l.RangMatiere);
      TypeMatiereXi x{};
      return m && TMatiere::Lire(m, x) ? QString::fromStdString(x.Libelle.Texte()) : QString();
    }
    case CS_Professeur:
    case CS_Diplome:
    case CS_Salle:
      // When the column is of the kind the view groups by, the line carries the resource itself,
      // and a rank of 0 becomes "without teacher", "without room" or "without diploma".
      if (GenreDuCritereServices(critere) == genreLigne ||
          (genreLigne == TypeGenreRessource::Classe && critere == CS_Diplome)) {
        if (l.RangRessource) return QString::fromStdString(NomRessource(RessourceDuRang(l.RangRessource)));
        switch (critere) {
          case CS_Professeur: return Q(EcrAffServicesSansEnseignant);
          case CS_Salle: return Q(EcrAffServicesSansSalle);
          default: return Q(EcrAffServicesSansDiplome);
        }
      }
      // In the teachers view, for example, a course line lists the course's diplomas here, while a
      // total line has no course and leaves the cell empty.
      return l.Cours ? RessourcesDuCoursServices(l.Cours, critere) : QString();
    default: return {};
  }
}

// CS_Rien also serves as the test for "not a grouping column": painting, widths and export compare
// with it to tell names from durations. A new grouping column must be added here to be treated as
// one.
TCritereService TFicheAffichageServices::CritereDeColonne(TColonne c) const {
  switch (c) {
    case TColonne::Rubrique: return CS_Famille;
    case TColonne::Matiere: return CS_Matiere;
    case TColonne::Professeur: return CS_Professeur;
    case TColonne::Diplome: return CS_Diplome;
    case TColonne::Salle: return CS_Salle;
    default: return CS_Rien;
  }
}

QString TFicheAffichageServices::TexteCellule(const TLigneService& l, TColonne c, int32_t rang) const {
  const auto duree = [](std::optional<int64_t> v) {
    return v ? QString::fromStdString(TexteDureeSecondes(*v)) : QString();
  };
  if (const TCritereService critere = CritereDeColonne(c); critere != CS_Rien) {
    // A grouping column shows from its own level down: a total line of level
    // n fills the first n + 1 columns.
    if (l.Niveau < 3 && uint32_t(rang) > l.Niveau) return {};
    return LibelleGroupement(l, critere);
  }
  switch (c) {
    case TColonne::Ponderee:
      // Only the course lines of the teachers view can show the weighting itself. The total lines
      // go on showing the gap, as a sum of hours has no single weighting to name.
      if (textePonderation_ && l.Cours && vue_.Mode == MS_Professeurs) {
        TypePonderationXi p{};
        // Without the table of weightings, or when the line's record cannot be read, the cell
        // stays empty.
        return XiPonderation && XiLireDans(XiPonderation, l.Ponderation, &p)
                   ? QString::fromStdString(FormaterPonderation(p.Valeur, 0))
                   : QString();
      }
      return duree(FigureColonne(l, c));
    case TColonne::Apport: {
      const auto v = FigureColonne(l, c);
      return v ? QString::fromStdString(TexteApport(*v, TexteDureeSecondes)) : QString();
    }
    default: return duree(FigureColonne(l, c));
  }
}

// Pairs each duration column with its figure and leaves the rules for an empty cell to
// FigureService. The grouping kinds give nothing, as their text comes from LibelleGroupement.
std::optional<int64_t> TFicheAffichageServices::FigureColonne(const TLigneService& l, TColonne c) {
  switch (c) {
    case TColonne::Placee: return FigureService(l, FS_Placee);
    case TColonne::HorsFeries: return FigureService(l, FS_HorsFeries);
    case TColonne::SurFeries: return FigureService(l, FS_SurFeries);
    case TColonne::NonPlacee: return FigureService(l, FS_NonPlacee);
    case TColonne::Ponderee: return FigureService(l, FS_Ponderee);
    case TColonne::Totale: return FigureService(l, FS_Totale);
    case TColonne::Apport: return FigureService(l, FS_Apport);
    case TColonne::EcartApport: return FigureService(l, FS_EcartApport);
    default: return std::nullopt;
  }
}

QString TFicheAffichageServices::TexteTotal(TColonne c) const {
  if (!resultat_ || vue_.Mode != MS_Professeurs) return {};
  const bool feries = ParametresUtilisateur().ComptabiliserJoursFeries();
  TTotalGeneral total = TG_Total;
  switch (c) {
    // Both forms of the placed column ask for the same total. TotalGeneral adds the holidays to it
    // or not according to the same setting that chose which of the two columns is declared.
    case TColonne::Placee:
    case TColonne::HorsFeries: total = TG_Placee; break;
    case TColonne::SurFeries: total = TG_SurFeries; break;
    case TColonne::NonPlacee: total = TG_NonPlacee; break;
    case TColonne::Ponderee: total = TG_Ponderation; break;
    case TColonne::Totale: total = TG_Total; break;
    case TColonne::Apport: total = TG_Apport; break;
    case TColonne::EcartApport: total = TG_Ecart; break;
    default: return {};
  }
  const auto v = TotalGeneral(resultat_->Lignes.Totaux(), total, feries);
  return v ? QString::fromStdString(TexteDureeSecondes(*v)) : QString();
}

QString TFicheAffichageServices::Cellule(int32_t ligne, const QString& identifiant) const {
  const TDefinitionColonne* d = DefinitionDe(identifiant);
  // A negative row asks for the totals line. The rubric columns have no definition, so here they
  // give an empty text; TableImprimee reads their totals from the result itself.
  if (ligne < 0) return d ? TexteTotal(d->Sorte) : QString();
  const TLigneService* l = LigneAffichee(ligne);
  if (!l) return {};
  if (!d) {
    // A rubric column: its sub-family's hours.
    const auto v = CelluleRubrique(l->Cellules, identifiant.toStdString());
    return v ? QString::fromStdString(TexteDureeSecondes(*v)) : QString();
  }
  return TexteCellule(*l, d->Sorte, int32_t(d - colonnes_.data()));
}

// Rows count from 0 here, without the title rows. The pointer leads into resultat_ and must not be
// kept past the next calculation; null stands for no result or a row out of range.
const TLigneService* TFicheAffichageServices::LigneAffichee(int32_t ligne) const {
  const TLignesServices* lignes = Lignes();
  if (!lignes || ligne < 0 || size_t(ligne) >= affichees_.size()) return nullptr;
  return &lignes->Ligne(affichees_[size_t(ligne)]);
}

std::string TFicheAffichageServices::TexteExport(int32_t ligne, std::string_view cle, bool decimal) const {
  using C = TColonne;
  const TLigneService* l = LigneAffichee(ligne);
  if (!l) return {};
  // The figures are those of the display; only the writing of the duration differs, as the export
  // has its own format.
  const auto duree = [decimal](std::optional<int64_t> v) { return v ? TexteDureeExport(*v, decimal) : std::string(); };
  // A family sub-column is named as the rubric cell it copies.
  if (cle.find('/') != std::string_view::npos) return duree(CelluleRubrique(l->Cellules, std::string(cle)));
  // The gap over the period: the service prorated by the weeks selected.
  if (cle == "SupImportExportEcartPeriodeC")
    return vue_.Mode == MS_Professeurs
               ? duree(EcartApportProrata(
                     *l, std::popcount(ParametresUtilisateur().SemainesSelectionnees().Semaines())))
               : std::string();
  // The TD group or option of a diplomas view's line: its diploma text.
  if (cle == "SupImportExportTdOptionC") {
    // Rank 0 gives resource 0, which makes partie false before any kind is asked for.
    const uint32_t r = l->RangRessource ? RessourceDuRang(l->RangRessource) : 0;
    const bool partie =
        r && (GenreRessource(r) == TypeGenreRessource::TD || GenreRessource(r) == TypeGenreRessource::Option);
    // The method calls itself once, with the diploma key. That key is found in the table below, so
    // the call goes no deeper.
    return vue_.Mode == MS_Diplomes && partie
               ? TexteExport(ligne, "SupImportExportDiplomeC", decimal)
               : std::string();
  }
  // The display's column of the same kind; the first duration is the
  // placed hours, with or without the public holidays as the display counts
  // them.
  struct TCorrespondance {
    std::string_view cle;
    C sorte, autre;
  };
  static constexpr TCorrespondance colonnes[] = {
      {"SupImportExportFamilleC", C::Rubrique, C::Rubrique},
      {"SupImportExportEnseignantC", C::Professeur, C::Professeur},
      {"SupImportExportMatiereC", C::Matiere, C::Matiere},
      {"SupImportExportDiplomeC", C::Diplome, C::Diplome},
      {"SupImportExportSalleC", C::Salle, C::Salle},
      {"SupImportExportDureeC", C::Placee, C::HorsFeries},
      {"SupImportExportDureeEnseigneC", C::Placee, C::HorsFeries},
      {"SupImportExportPlacesC", C::Placee, C::HorsFeries},
      {"SupImportExportDureeSurFerieC", C::SurFeries, C::SurFeries},
      {"SupImportExportDureeNonPlaceC", C::NonPlacee, C::NonPlacee},
      {"SupImportExportPonderationC", C::Ponderee, C::Ponderee},
      {"SupImportExportDureeTotalC", C::Totale, C::Totale},
      {"SupImportExportApportC", C::Apport, C::Apport},
      {"SupImportExportEcartC", C::EcartApport, C::EcartApport},
  };
  // A key that is not in the table gives an empty text rather than an error.
  const auto c = std::find_if(std::begin(colonnes), std::end(colonnes),
                              [cle](const TCorrespondance& e) { return e.cle == cle; });
  if (c == std::end(colonnes)) return {};
  const auto d = std::find_if(colonnes_.begin(), colonnes_.end(), [c](const TDefinitionColonne& definition) {
    return definition.Sorte == c->sorte || definition.Sorte == c->autre;
  });
  // The export can ask for a column that the view does not declare, such as the service outside
  // the teachers view; its cell is then empty.
  if (d == colonnes_.end()) return {};
  if (CritereDeColonne(d->Sorte) != CS_Rien)
    return TexteCellule(*l, d->Sorte, int32_t(d - colonnes_.begin())).toStdString();
  // The service goes through the plain duration format here, without the space that TexteApport
  // puts before a one-digit hour in the display.
  return duree(FigureColonne(*l, d->Sorte));
}

TTableServicesImprimee TFicheAffichageServices::TableImprimee() const {
  TTableServicesImprimee table;
  table.Debut = comboDebut_->currentText().toStdString();
  table.Fin = comboFin_->currentText().toStdString();
  const TLignesServices* lignes = Lignes();
  // The period's two texts are already set at this point, so a print without lines still has its
  // dates.
  if (!lignes || interrompu_) return table;
  for (size_t i = 0; i < affichees_.size(); ++i) {
    TLigneServiceImprimee ligne;
    ligne.Niveau = int32_t(lignes->Ligne(affichees_[i]).Niveau);
    // Walks the list's displayed positions, counted from 1, so the texts are those of the columns
    // as the list has them, rubric columns included: Cellule also accepts their names.
    for (int32_t p = 1; p <= liste_->NombreColonnes(); ++p) {
      const QString id = liste_->IdentifiantColonneAffichee(p);
      if (!id.isEmpty()) ligne.Textes[id.toStdString()] = Cellule(int32_t(i), id).toStdString();
    }
    table.Lignes.push_back(std::move(ligne));
  }
  // The teachers' totals line, by the same column identifiers.
  if (vue_.Mode == MS_Professeurs) {
    for (const TDefinitionColonne& d : colonnesTotaux_) table.Totaux[d.Identifiant.toStdString()] = TexteTotal(d.Sorte).toStdString();
    // And each rubric column's, which has no definition of its own.
    for (int32_t p = 1; resultat_ && p <= liste_->NombreColonnes(); ++p) {
      const QString id = liste_->IdentifiantColonneAffichee(p);
      // Columns with a definition got their total in the loop above; what remains here are the
      // rubric columns, whose totals are found by name.
      if (id.isEmpty() || DefinitionDe(id)) continue;
      if (const auto v = CelluleRubrique(resultat_->Lignes.Totaux().Cellules, id.toStdString()))
        table.Totaux[id.toStdString()] = TexteDureeSecondes(*v);
    }
  }
  return table;
}

// Rebuilds affichees_ from the lines that are visible, in the result's order, then sets the number
// of rows, the totals and the selection. It computes no hours, so folding a row or changing level
// only needs this method.
void TFicheAffichageServices::RemplirListe() {
  const TLignesServices* lignes = Lignes();
  affichees_.clear();
  if (lignes)
    for (uint32_t n : lignes->Ordre())
      if (lignes->Ligne(n).Visible) affichees_.push_back(n);
  // Emptying and resizing the list would otherwise run SurSelection and lose the selected courses,
  // which are needed a few steps further on.
  remplissage_ = true;
  liste_->ViderSelection();
  liste_->InitialiserNombreLignes(int32_t(affichees_.size()), 0, 0);
  remplissage_ = false;
  RemplirTotaux();
  // coursSelectionnes_ has outlived the emptying of the list, so the rows of these courses can be
  // selected again, wherever they now stand.
  SelectionnerLignesDesCours();
  DisposerElements();
  // The columns' places are known once the list has laid itself out: the
  // buttons in the titles and the totals under their columns follow then.
  QTimer::singleShot(0, this, [this] { DisposerElements(); });
}

void TFicheAffichageServices::RemplirTotaux() {
  if (vue_.Mode != MS_Professeurs) return;
  totaux_->InitialiserNombreLignes(1, 0, 0);
  // The totals' columns take the widths of the same columns above.
  for (const TDefinitionColonne& d : colonnesTotaux_) {
    // A negative index means that the list does not have this column; its total is then hidden, as
    // it is when the column itself is hidden.
    const int32_t k = liste_->IndiceColonne(d.Identifiant);
    if (k >= 0) totaux_->SetLargeurColonneNommee(d.Identifiant, liste_->LargeurColonne(k));
    totaux_->SetColonneVisible(d.Identifiant, k >= 0 && liste_->EstColonneAffichee(k));
  }
  totaux_->Liste()->viewport()->update();
}

// Loads the courses of the selected lines into the course sheet. The sheet is hidden first and
// shown again only when at least one course remains, so a selection of total lines alone leaves it
// hidden.
void TFicheAffichageServices::SurSelection() {
  MasquerFicheCours();
  coursSelectionnes_.clear();
  const TLignesServices* lignes = Lignes();
  if (!lignes) return;
  for (int32_t s = 1; s <= liste_->NombreSelections(); ++s) {
    // Selected rows count from 1: row 1 is affichees_[0]. A 0 or a row past the end is skipped.
    const uint32_t rang = liste_->LigneSelectionnee(s);
    if (rang == 0 || rang > affichees_.size()) continue;
    // Total lines have course 0, and a course may have disappeared since the lines were computed,
    // so both are checked before the course's father is asked for.
    if (const uint32_t c = lignes->Ligne(affichees_[rang - 1]).Cours; c && TCours::Existe(c)) {
      // A son course is loaded through its father.
      coursSelectionnes_.insert(TCours::NumeroCoursOuPere(c));
    }
  }
  FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
  for (uint32_t c : coursSelectionnes_) FicheCours().ChargerCours(c, true, false);
  if (!coursSelectionnes_.empty()) AfficherFicheCours(true);
  // Extends the selection to the other shown lines of the same courses: a course listed under two
  // groupings is selected in both.
  SelectionnerLignesDesCours();
}

void TFicheAffichageServices::SelectionnerLignesDesCours() {
  const TLignesServices* lignes = Lignes();
  if (!lignes || coursSelectionnes_.empty()) return;
  // AjouterSelection must not come back into SurSelection, which calls this method and would start
  // again without end.
  remplissage_ = true;
  for (size_t i = 0; i < affichees_.size(); ++i)
    if (const uint32_t c = lignes->Ligne(affichees_[i]).Cours; c) {
      // SurSelection stores the father's number. A son course is therefore looked up a second time
      // through its father; comparing its own number alone would miss it.
      if (coursSelectionnes_.count(c) || (TCours::Existe(c) && coursSelectionnes_.count(TCours::NumeroCoursOuPere(c))))
        liste_->AjouterSelection(uint32_t(i) + 1);
    }
  liste_->Liste()->viewport()->update();
  remplissage_ = false;
}

void TFicheAffichageServices::CliquerNiveau(int32_t bouton) {
  if (!resultat_) return;
  // The buttons count from 1 to 4 and the levels from 0 to 3: the third button asks for level 2.
  // The clamp keeps a value outside the buttons within the levels.
  const uint8_t niveau = uint8_t(std::clamp(bouton - 1, 0, 3));
  Patienter(SupConstDeploiement_en_cours4.Texte(), [&] { resultat_->Lignes.AfficherNiveau(niveau); });
  // Kept by view outside the object, so the level is found again when the view is computed anew or
  // its display is built again.
  niveauxServices[vue_.Mode] = niveau;
  vue_.NiveauAffiche = niveau;
  liste_->SetNiveauCourant(niveau + 1);
  coursSelectionnes_.clear();
  MasquerFicheCours();
  FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
  // Only the visibility of the lines has changed, so the list is filled again from the same
  // result.
  RemplirListe();
}

void TFicheAffichageServices::BasculerLigneAffichee(int32_t ligneAffichee) {
  if (!resultat_ || ligneAffichee < 0 || size_t(ligneAffichee) >= affichees_.size()) return;
  const uint32_t n = affichees_[size_t(ligneAffichee)];
  TLignesServices& lignes = resultat_->Lignes;
  // Level 3 is a course line, which has nothing under it to fold.
  if (lignes.Ligne(n).Niveau >= 3) return;
  // Folded when the next line shown is one of its children.
  const bool deploye = size_t(ligneAffichee) + 1 < affichees_.size() &&
                       lignes.Ligne(affichees_[size_t(ligneAffichee) + 1]).LigneParente == n;
  // The second argument is the state wanted and not the present one: a row whose children are not
  // shown is asked to open. The lines change first, then RemplirListe reads their visibility.
  lignes.BasculerLigne(n, !deploye);
  coursSelectionnes_.clear();
  RemplirListe();
}

void TFicheAffichageServices::Inverser() {
  // The two deepest groupings change places (positions 4 and 5 in the rooms
  // view, 3 and 4 in the others).
  const size_t a = vue_.Mode == MS_Salles ? 4 : 3;
  auto& criteres = CriteresServices();
  std::array<uint8_t, 6> c = vue_.Colonnes;
  std::swap(c[a], c[a + 1]);
  // All five positions are stored, not only the two that changed places. A view still on its
  // default order has nothing stored, and ColonnesDeLaVueServices would read a lone pair as an
  // incomplete order or ignore it.
  for (size_t pos = 1; pos <= 5; ++pos) criteres[size_t(vue_.Mode) * 5 + pos - 1] = c[pos];
  coursSelectionnes_.clear();
  MasquerFicheCours();
  // The groupings decide how the lines are nested, so a swap needs a new calculation and not just
  // a new order of columns.
  Recalculer();
}

void TFicheAffichageServices::ChoisirTextePonderation(bool texte) {
  if (textePonderation_ == texte) return;
  textePonderation_ = texte;
  // Only the title and the text of the cells change. The title is altered in place and
  // textePonderation_ is read at painting, so a repaint is enough and neither columns nor hours
  // are built again.
  for (TDefinitionColonne& d : colonnes_)
    if (d.Sorte == TColonne::Ponderee) d.Haut = texte ? Q(EcrAffServicesPond) : Q(EcrAffServicesEcartP);
  liste_->Liste()->viewport()->update();
}

void TFicheAffichageServices::OuvrirParametres() {
  {
    TFicheParamServices dialogue(vue_.Mode, this);
    dialogue.exec();
  }
  // The form's boxes write their settings as they are clicked, so the display is computed again
  // however the form was closed, without looking at its result.
  Recalculer();
}

// Places everything by hand and can be called at any time: it runs on resizing, on scrolling and
// after each change of columns. The list gets its place and widths first, because the buttons and
// the totals are then placed from its columns.
void TFicheAffichageServices::DisposerElements() {
  const int32_t h = titre_->height();
  const int32_t l = width();
  titre_->setGeometry(0, 0, l, h);
  const int32_t gauche = 190;
  comboDebut_->setGeometry(gauche, 2, 200, 20);
  labelAu_->setGeometry(comboDebut_->x() + 205, 2, 20, 20);
  comboFin_->setGeometry(labelAu_->x() + 25, 2, 200, 20);
  // The boxes end at fixed places: the detail text starts at 190 + 205 + 25 + 205 = 625. In a
  // frame 1000 wide it gets 1000 - 40 - 625 = 335 pixels, and at least 10 in a narrow one.
  labelDetail_->setGeometry(comboFin_->x() + 205, 2, std::max(l - 40 - (comboFin_->x() + 205), 10), 20);
  // These widgets are siblings of the title band and lie over it, so they have to be brought in
  // front.
  for (QWidget* w : std::initializer_list<QWidget*>{comboDebut_, comboFin_, labelAu_, labelDetail_})
    w->raise();
  const int32_t haut = h + 1;
  const bool totaux = vue_.Mode == MS_Professeurs;
  const int32_t basTotaux = totaux ? 19 + TQLSkinListe::HauteurAscenseur + 4 : 0;
  liste_->setGeometry(0, haut, std::max(l, 1), std::max(height() - haut - basTotaux, 1));
  // The widths are shared out only when the list's width or its vertical bar has changed.
  // Otherwise each scroll would put back the shared widths over those the user has just dragged.
  if (CleLargeurPartagee() != largeurPartagee_) PartagerLargeurGroupements();
  TKvdStringList* il = liste_->Liste();
  // Where a column of the list stands in the frame, -1 when out of view.
  const auto abscisse = [&](const QString& id, bool fin) -> int32_t {
    const int32_t n = il->IndiceColonne(id);
    if (n < 0 || !il->EstColonneVisibleNumero(n)) return -1;
    // Row 0 is a title row and stays in place when the list scrolls down, so it gives the column's
    // horizontal place at any time.
    const QRect r = il->RectangleCellule(il->PositionAffichage(n) - 1, 0);
    if (r.width() <= 0) return -1;
    return il->viewport()->mapTo(this, fin ? r.topRight() : r.topLeft()).x();
  };
  if (totaux) {
    const int32_t y = liste_->y() + liste_->height() + 2;
    const int32_t x = colonnesTotaux_.empty() ? -1 : abscisse(colonnesTotaux_.front().Identifiant, false);
    // The totals start under their first column, but never before 70, which leaves room for the
    // label. A column out of view gives -1 and thus 70 too.
    const int32_t debut = x > 70 ? x : 70;
    labelTotaux_->setGeometry(4, y, std::max(debut - 8, 10), 19);
    totaux_->setGeometry(debut, y, std::max(l - debut, 1), 19 + TQLSkinListe::HauteurAscenseur + 2);
  }
  // The swap button 15 pixels left of the end of the grouping columns.
  const int groupement = vue_.Mode == MS_Salles ? 4 : vue_.Mode == MS_Matieres && !vue_.AvecColonneMatiere ? 2 : 3;
  // groupement is the index in colonnes_ of the last grouping column: 3 after the rubric and three
  // groupings, 4 in the rooms view, which has one more, and 2 when the subjects view leaves its
  // subject column out.
  const int32_t xInverser =
      size_t(groupement) < colonnes_.size() ? abscisse(colonnes_[size_t(groupement)].Identifiant, true) : -1;
  boutonInverser_->setVisible(xInverser > 0);
  if (xInverser > 0) {
    // The button is 21 wide but starts only 15 before the edge, so it straddles the border with
    // the next title: for an edge at 400 it starts at 385 and runs 6 past the edge.
    boutonInverser_->setGeometry(xInverser - 15 - (vue_.Mode == MS_Salles ? 1 : 0), liste_->y() + 12, 21, 21);
    boutonInverser_->raise();
  }
  // The family menu's button in the rubric column's title.
  if (!colonnes_.empty())
    if (const int32_t x = abscisse(colonnes_.front().Identifiant, true); x > 0) {
      boutonFamille_->setGeometry(x - 17, liste_->y() + 12, 15, 15);
      boutonFamille_->raise();
    }
  if (totaux) {
    const auto p = std::find_if(colonnes_.begin(), colonnes_.end(),
                                [](const TDefinitionColonne& d) { return d.Sorte == TColonne::Ponderee; });
    const int32_t x = p != colonnes_.end() ? abscisse(p->Identifiant, true) : -1;
    // Shows the button again after the scroll callback has hidden it, provided that the column is
    // in view.
    boutonPonderation_->setVisible(x > 0);
    if (x > 0) {
      boutonPonderation_->setGeometry(x - 17, liste_->y() + 12, 15, 15);
      boutonPonderation_->raise();
    }
  }
}

void TFicheAffichageServices::PartagerLargeurGroupements() {
  // The grouping columns shown, back to the widths of the layout.
  std::vector<int32_t> groupements;
  // Going back to the layout's widths first makes the result depend on the present size alone, not
  // on the sizes the frame went through. Hidden columns are left out and get no share.
  for (const auto& [id, largeur] : largeursBase_) {
    const int32_t k = liste_->IndiceColonne(id);
    if (k < 0 || !liste_->EstColonneAffichee(k)) continue;
    liste_->SetLargeurColonne(k, largeur);
    groupements.push_back(k);
  }
  // Noted before the early returns below, so that a list with nothing to share is not tried again
  // at each layout of the same width.
  largeurPartagee_ = CleLargeurPartagee();
  if (groupements.empty() || colonnes_.empty()) return;
  const int32_t premiere = liste_->IndiceColonne(colonnes_.front().Identifiant);
  const int32_t base = premiere >= 0 && liste_->EstColonneAffichee(premiere) ? liste_->LargeurColonne(premiere)
                                                                            : liste_->LargeurColonne(groupements.front());
  // When every column fits with room to spare, each grouping column takes
  // the first one's width and an equal share of what is left, so that the
  // names get the room rather than an empty band at the right.
  int64_t occupee = liste_->LargeurTotale();
  // Works out the total as if each grouping column had the base width. Take a list 1000 wide with
  // columns totalling 700, among them groupings of 100, 120 and 80 and a base of 100: the total
  // stays 700.
  for (int32_t k : groupements) occupee += base - liste_->LargeurColonne(k);
  const int64_t libre = int64_t(liste_->width()) - liste_->LargeurTotale();
  const int64_t reste = int64_t(liste_->width()) - occupee;
  // Both must be positive: the first says that the columns fit as the layout has them, the second
  // that they still fit once the groupings are levelled.
  if (libre <= 0 || reste <= 0) return;
  // In the example above 300 pixels remain, so each of the three columns grows by 100 to 200 and
  // the list is full. The division rounds down and may leave a few pixels free, but it cannot
  // overflow the width.
  const int32_t part = int32_t(reste / int64_t(groupements.size()));
  for (int32_t k : groupements) liste_->SetLargeurColonne(k, base + part);
}

// Puts two facts in one number: the width doubled, plus one when the bar shows. A list 800 wide
// gives 1600 without the bar and 1601 with it, so either change is noticed.
int32_t TFicheAffichageServices::CleLargeurPartagee() const {
  // The vertical bar, when it comes with the rows, takes from the free width.
  const QWidget* barre = liste_->AscenseurV();
  return liste_->width() * 2 + (barre && !barre->isHidden() ? 1 : 0);
}

QString TFicheAffichageServices::AideTitre(const QString& identifiant) const {
  const TDefinitionColonne* d = DefinitionDe(identifiant);
  return d ? d->Aide : QString();
}

bool TFicheAffichageServices::LigneAvecMatieresPerso(int32_t ligneAffichee) const {
  const TLignesServices* lignes = Lignes();
  if (!lignes || ligneAffichee < 0 || size_t(ligneAffichee) >= affichees_.size()) return false;
  const TLigneService& l = lignes->Ligne(affichees_[size_t(ligneAffichee)]);
  if (l.Niveau < 3 || l.Cours == 0) return false;
  // DessinerCellule asks this for each subject cell it paints, so the answer is looked up once for
  // each course and kept until Calculer empties the map. The selected weeks are part of the
  // question but not of the key.
  const auto trouve = matieresPerso_.find(l.Cours);
  if (trouve != matieresPerso_.end()) return trouve->second;
  const bool perso =
      !MatieresPersoDuCours(l.Cours, ParametresUtilisateur().SemainesSelectionnees().Semaines()).empty();
  matieresPerso_[l.Cours] = perso;
  return perso;
}

// Gives the row under the point, counted from 0, only when the point is on the subject column of a
// course line with personalised subjects; in all other cases -1.
int32_t TFicheAffichageServices::LigneMatierePersoSous(const QPoint& p) const {
  const TCelluleSous s = CelluleSous(*liste_->Liste(), p);
  if (s.ligne < 0 || !s.colonne) return -1;
  const TDefinitionColonne* d = DefinitionDe(QString::fromStdString(s.colonne->Identifiant.Texte()));
  if (!d || d->Sorte != TColonne::Matiere) return -1;
  return LigneAvecMatieresPerso(s.ligne) ? s.ligne : -1;
}

std::unique_ptr<TAppuiMatieresPerso> TFicheAffichageServices::CreerAppuiMatieres() {
  TAppuiMatieresPerso::TReglage r;
  r.coursSous = [this](const QPoint& p) {
    const int32_t ligne = LigneMatierePersoSous(p);
    // Lignes() can be used without a null test here, because a row of 0 or more is only returned
    // when there is a result that holds it. Course 0 means that there is nothing to show.
    return ligne < 0 ? 0 : Lignes()->Ligne(affichees_[size_t(ligne)]).Cours;
  };
  r.avecModificateurs = false;
  return std::make_unique<TAppuiMatieresPerso>(*liste_, std::move(r));
}

QWidget* TFicheAffichageServices::DetailMatieres() const { return appuiMatieres_->Boite(); }

bool TFicheAffichageServices::eventFilter(QObject* objet, QEvent* e) {
  if (!liste_ || objet != liste_->Liste()->viewport()) return QWidget::eventFilter(objet, e);
  // Over the titles, the column's own hint; elsewhere the list's.
  if (e->type() == QEvent::ToolTip &&
      MontrerBulleTitre(liste_->Liste(), static_cast<QHelpEvent*>(e),
                        [this](const std::string& id) { return AideTitre(QString::fromStdString(id)); }))
    return true;
  // The event is watched but not consumed: it then goes on to the base class, so the list still
  // gets its presses for selecting and folding.
  appuiMatieres_->Suivre(*e, *liste_->Liste()->viewport());
  return QWidget::eventFilter(objet, e);
}

// For a change of layout alone: the totals take the list's new widths and the buttons follow their
// columns, without a new calculation.
void TFicheAffichageServices::Reafficher() {
  RemplirTotaux();
  DisposerElements();
  liste_->Liste()->viewport()->update();
}

void TFicheAffichageServices::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  DisposerElements();
}

// ---- Parameters ------------------------------------------------------------------------------

TFicheParamServices::TFicheParamServices(TModeServices mode, QWidget* parent)
    : TQLSkinFormArrondie(parent, QString(), ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FicheParamServices");
  setWindowTitle(Q(TitreParametresServices(mode)));
  SetCaption(Q(TitreParametresServices(mode)));
  auto* dehors = new QVBoxLayout(Client());
  dehors->setContentsMargins(10, 10, 10, 5);
  dehors->setSpacing(5);
  // Builds a titled box and returns it with its inner layout. The check boxes take the box as
  // parent, but they only get a place once they are added to that layout.
  const auto groupe = [&](const TChaineRessource& titre, const char* nom) {
    auto* g = new TQLSkinGroupBox(Client());
    g->setObjectName(QString::fromLatin1(nom));
    g->SetCaption(Q(titre));
    auto* colonne = new QVBoxLayout(g);
    colonne->setContentsMargins(10, 20, 10, 6);
    colonne->setSpacing(5);
    dehors->addWidget(g);
    return std::pair{g, colonne};
  };
  // Each box writes its setting at once.
  using Lire = const bool& (TParametresUtilisateur::*)() const;
  using Definir = void (TParametresUtilisateur::*)(const bool&);
  // Ties a box to one setting through the addresses of its reader and its writer, so a new setting
  // needs one more call and no new slot. The texts and names are the only other things that
  // differ.
  const auto reglage = [](const QString& texte, QWidget* g, const char* nom, Lire lire, Definir definir) {
    auto* c = new TQLSkinCheckBox(g);
    c->setObjectName(QString::fromLatin1(nom));
    c->SetCaption(texte);
    c->setMinimumHeight(20);
    // The first state is set without notification, so that opening the form does not look like a
    // choice by the user.
    c->SetCheckedSansNotification((ParametresUtilisateur().*lire)());
    connect(c, &QAbstractButton::clicked, c, [c, definir] { (ParametresUtilisateur().*definir)(c->isChecked()); });
    return c;
  };
  auto& p = ParametresUtilisateur();
  const auto [calcul, c] = groupe(Services_SupConstPreferencesDeCalcul, "GB_Options");
  nonPlaces_ = reglage(Q(Services_SupConstComptabiliserCoursNonPlaces), calcul, "CBCompterCoursnonPlaces",
                       &TParametresUtilisateur::CompterCoursNonPlaces, &TParametresUtilisateur::DefinirCompterCoursNonPlaces);
  extraits_ = reglage(Q(EcrParamServicesUnqtDesCoursExtraits), calcul, "CheckBoxUniquementDesCoursExtraits",
                      &TParametresUtilisateur::UniquementCoursExtraits,
                      &TParametresUtilisateur::DefinirUniquementCoursExtraits);
  feries_ = reglage(Q(Services_SupConstComptabiliserJoursFeries), calcul, "CheckBoxComptabiliserJoursFeries",
                    &TParametresUtilisateur::ComptabiliserJoursFeries,
                    &TParametresUtilisateur::DefinirComptabiliserJoursFeries);
  c->addWidget(nonPlaces_);
  c->addWidget(extraits_);
  // Holidays are not looked for in the rooms view.
  if (mode != MS_Salles) c->addWidget(feries_);
  else feries_->hide();
  const auto [affichage, a] = groupe(Services_SupConstPreferencesDAffichage, "GB_Options2");
  // The mode is the index, so the four texts must stay in the order of TModeServices.
  static const TChaineRessource* const sansRubrique[] = {
      &EcrParamServicesNePasAfficherSansRubriquesMatiere, &EcrParamServicesNePasAfficherSansRubriquesProfesseur,
      &EcrParamServicesNePasAfficherSansRubriquesClasse, &EcrParamServicesNePasAfficherSansRubriquesSalle};
  sansRubrique_ = new TQLSkinCheckBox(affichage);
  sansRubrique_->setObjectName(QStringLiteral("CheckBoxPasSansRubrique"));
  sansRubrique_->SetCaption(Q(*sansRubrique[mode]));
  sansRubrique_->setMinimumHeight(20);
  // Without a sub-family every line is without rubric: the box shows it.
  sansRubrique_->SetCheckedSansNotification(ServicesSansRubriqueAffiches(mode, p.PasSansRubrique()));
  // Without a sub-family there is nothing to choose, so the box is disabled. The state it then
  // shows is not written to the settings, as only a click does that.
  sansRubrique_->setEnabled(NombreSousFamillesDuGenre(GenreFamilleRubriques(mode)) > 0);
  connect(sansRubrique_, &QAbstractButton::clicked, this,
          [this] { ParametresUtilisateur().DefinirPasSansRubrique(sansRubrique_->isChecked()); });
  a->addWidget(sansRubrique_);
  colonneMatiere_ = reglage(Q(EcrParamServicesSansColonneMatiere), affichage, "CheckBoxSansColonneMatiere",
                            &TParametresUtilisateur::SansColonneMatiere, &TParametresUtilisateur::DefinirSansColonneMatiere);
  // The box is built for every view but belongs to the subjects view. Elsewhere it is not in the
  // layout and has to be hidden, or it would lie unplaced in the corner of its group.
  if (mode == MS_Matieres) a->addWidget(colonneMatiere_);
  else colonneMatiere_->hide();
  TQLbsSkinButton* fermer = nullptr;
  dehors->addLayout(LigneBoutonsSkinnes(Client(), {{fermer, Q(Services_SupConstFermer), "BtnFermer"}}, QSize(79, 26)));
  connect(fermer, &QAbstractButton::clicked, this, [this] { done(1); });
  // The form has no size of its own: its client area takes its contents'.
  const QSize contenu = Client()->sizeHint();
  // The height follows the contents; the width does too, but is never below 437.
  SetClientSize(std::max(437, contenu.width()), contenu.height());
}

// A property that is missing or is not a boolean counts as false, so the limit applies only when
// it has been set explicitly.
bool LimiterAuxRessourcesVisibles() {
  TypeValeurProp v;
  return ParametresUtilisateur().ProprietesSupplementaires().Chercher(ProprieteLimiterAuxRessourcesVisibles, v) &&
         v.genre == tvBoolean && v.entier != 0;
}

// ---- Installation ----------------------------------------------------------------------------

void InstallerAffichageServices() {
  // The column editor on the services views speaks to the display shown.
  TPortsEditeurColonnes& colonnes = PortsEditeurColonnes();
  // The display is looked up at each call and not captured: displays come and go after the
  // installation. One that exists but is not visible counts as none, so the column editor does not
  // act on a hidden list.
  const auto affichee = []() -> TFicheAffichageServices* {
    TFicheAffichageServices* f = TFicheAffichageServices::Instance();
    return f && f->isVisible() ? f : nullptr;
  };
  colonnes.VueServices = [affichee]() -> std::optional<int32_t> {
    if (const TFicheAffichageServices* f = affichee()) return int32_t(f->Mode());
    return std::nullopt;
  };
  colonnes.ListeServices = [affichee]() -> TQLSkinListe* {
    const TFicheAffichageServices* f = affichee();
    return f ? f->Liste() : nullptr;
  };
  // Only the teachers view shows totals, so the other views give null here.
  colonnes.ListeTotaux = [affichee]() -> TQLSkinListe* {
    const TFicheAffichageServices* f = affichee();
    return f && f->Mode() == MS_Professeurs ? f->Totaux() : nullptr;
  };
  // This port computes everything again, while the next one only puts the totals and buttons back
  // in place after a change of widths.
  colonnes.ActualiserServices = [affichee] {
    if (TFicheAffichageServices* f = affichee()) f->Recalculer();
  };
  colonnes.DisposerServices = [affichee] {
    if (TFicheAffichageServices* f = affichee()) f->Reafficher();
  };
  // The teacher, room and diploma service prints print the rows of the
  // display of their view, as last computed.
  PortServicesImprimes().Table = [](TypeGenreRessource genre) {
    // Visibility is not required here, unlike for the column editor. What counts is that the
    // display is of the view that goes with the kind printed; otherwise the table comes back
    // empty.
    const TFicheAffichageServices* f = TFicheAffichageServices::Instance();
    const std::optional<TModeServices> mode = genre == TypeGenreRessource::Professeur ? std::optional(MS_Professeurs)
                                              : genre == TypeGenreRessource::Salle    ? std::optional(MS_Salles)
                                              : genre == TypeGenreRessource::Classe   ? std::optional(MS_Diplomes)
                                                                                      : std::nullopt;
    return f && mode && f->Mode() == *mode ? f->TableImprimee() : TTableServicesImprimee{};
  };
  // The services export writes the rows of the display shown; a teacher's
  // weighting is his stored weighted occupation less his occupation, as the
  // teacher list shows it.
  TPortsColonnesExport exportation = PortsColonnesExport();
  // The export counts its rows from 1 and TexteExport from 0.
  exportation.LigneServices = [](int32_t ligne, std::string_view cle, bool decimal) {
    const TFicheAffichageServices* f = TFicheAffichageServices::Instance();
    return f ? f->TexteExport(ligne - 1, cle, decimal) : std::string();
  };
  exportation.PonderationProfesseur = [](uint32_t professeur) -> std::optional<int64_t> {
    TypeRessourceXi r{};
    if (!professeur || !TRessource::Lire(professeur, r) || r.genre != TypeGenreRessource::Professeur)
      return std::nullopt;
    // Both values are widened before the subtraction, so that a negative difference stays
    // negative: 1000 less 1080 gives -80, which the factor turns into -4800.
    return (int64_t(r.prof.serviceFait) - int64_t(r.total1)) * 60;
  };
  // exportation began as a copy of the ports in place and only two of them were replaced, so
  // installing it leaves the others as they were.
  InstallerPortsColonnesExport(exportation);
  EnregistrerCadre("TFicheAffichageServices",
                   [](QWidget* parent, TAffichage& affichage) -> QWidget* {
                     // A display opened without a tab gets an empty name, and DefinirVue then asks
                     // for the current tab.
                     const TOnglet* onglet = affichage.Onglet();
                     return new TFicheAffichageServices(parent, onglet ? onglet->Nom() : std::string());
                   });
  // New families take the kind of the resources the display shows.
  PortsFicheFamille().GenreAffichageServices = []() -> std::optional<TypeGenreRessource> {
    const TFicheAffichageServices* f = TFicheAffichageServices::Instance();
    if (!f || !f->isVisible()) return std::nullopt;
    // The subjects view shows no single kind of resource, so it falls in the default case and
    // proposes none.
    switch (f->Mode()) {
      case MS_Professeurs: return TypeGenreRessource::Professeur;
      case MS_Diplomes: return TypeGenreRessource::Classe;
      case MS_Salles: return TypeGenreRessource::Salle;
      default: return std::nullopt;
    }
  };
}

}  // namespace vt
