/*
 * Gives one typed value to the elements selected in the current tab. The dialog starts from a
 * default chosen by its mode, keeps the value in minutes or months, and changes it by in-place
 * entry on the value box, where a refused entry leaves the former value standing. Valider sends
 * the value to the contents display or, on the teachers tab, to the teacher service. There the
 * active apprenticeship centre decides the route: teacher by teacher with the mode's own quota, or
 * one call for the whole selection. The menu commands open this same dialog with different modes.
 */
#include "screens/curriculum/listes/FicheApport.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include "base/parametres/ParametresConfiguration.h"
#include "data/commun/TableEntite.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/statuts/SupStatut.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "foundation/calendar/Domaine.h"
#include "data/textes/TextesRessources.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "screens/curriculum/listes/AffichageContenu.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/SaisieDuree.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

VT_TEXTE(EcrMenusAffecterApport, "Affecter un apport...")
VT_TEXTE(EcrMenusAffecterApportT1, "Affecter un apport T1...")
VT_TEXTE(EcrMenusAffecterApportT3, "Affecter un apport T3...")
VT_TEXTE(EcrMenusAffecterT1MaxHebdo, "Affecter un T1 max hebdomadaire...")
VT_TEXTE(EcrMenusAffecterT1MaxCycle, "Affecter un T1 max par cycle...")
VT_TEXTE(EcrMenusAffecterNombreMois, "Affecter un nombre de mois de travail...")
VT_TEXTE(EcrMenusQuotiteMensuelle, "Quotité mensuelle...")

inline const TChaineRessource Apport_Annuler{"SupConstAnnuler", "Annuler"};
inline const TChaineRessource Apport_Valider{"SupConstValider", "Valider"};
inline const TChaineRessource Apport_Traitement{"SupConstTraitement_en_cours_...7", "Traitement en cours..."};

bool CentreActif() {
  const TParametresConfiguration* c = ParametresConfigurationDe(BaseCourante());
  return c && c->ActivationCFA();
}

// A base without teacher-status parameters counts as yearly; weekly counting needs parameters that
// say so.
bool ApportAnnuel() {
  const TParametresStatutProfesseur* p = ParametresStatutProfesseurDe(BaseCourante());
  return !p || p->ApportEnAnnuel;
}

// The port may be unset. The empty name then matches neither of the tabs tested in Appliquer, so
// nothing is applied.
std::string OngletCourant() {
  const auto& nom = PortAffichageCourant().NomOngletCourant;
  return nom ? nom() : std::string();
}

// The weeks of a teacher's own status, for the weekly contribution.
int32_t SemainesDuStatut(uint32_t professeur) {
  // The teacher's record gives the status number, and the status record gives the domain whose
  // weeks are counted. An unreadable teacher, a teacher without status and an unreadable status
  // all give 0 weeks.
  TypeRessourceXi r{};
  if (!LireEnregistrement(XiRessource, professeur, &r, sizeof r) || !r.prof.statut) return 0;
  TypeStatutProfesseurXi s{};
  if (!LireEnregistrement(XiStatutProfesseur, r.prof.statut, &s, sizeof s)) return 0;
  return NombreSemainesDomaine(TypeDomaineHebdomadaire::DepuisEntier64(s.DomaineApplication));
}

// The centre's value of the mode given to one teacher; false when the
// teacher did not receive it (a value no quota holds, or the refusal).
bool AppliquerAuProfesseur(uint8_t mode, uint32_t professeur, int32_t valeur) {
  // Months are a plain count and go to the service as typed; the other modes hold minutes and must
  // first be converted to hundredths.
  if (mode == MA_Mois)
    return AppelerService<IServiceProfesseur>(
        [&](IServiceProfesseur& s) { return s.ModifierNombreMoisDeTravail(professeur, valeur); });
  // An empty result stops here, before any service call, and the caller counts it as a refusal
  // just like a false from the service.
  const std::optional<int32_t> centiemes = CentiemesApportProfesseur(mode, valeur, SemainesDuStatut(professeur));
  if (!centiemes) return false;
  const int32_t c = *centiemes;
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) {
    switch (mode) {
      case MA_T1: return s.ModifierQuotiteT1(professeur, c);
      case MA_T3: return s.ModifierQuotiteT3(professeur, c);
      case MA_T1MaxHebdo: return s.ModifierQuotiteT1MaxHebdo(professeur, c);
      case MA_T1MaxCycle: return s.ModifierQuotiteT1MaxCycle(professeur, c);
      case MA_Mensuel: return s.ModifierQuotiteMensuelle(professeur, c);
      // Modes without a quota of their own, MA_Total and MA_Hebdo among them, set the teacher's
      // service quota.
      default: return s.ModifierQuotiteService(professeur, c);
    }
  });
}

}  // namespace

// The source of the default depends on the centre as well as on the mode: MA_Total reads the
// base's parameters while the centre is inactive, and the default status's share while it is
// active. Months fall back to 12 when the base has no parameters.
int32_t ValeurInitialeApport(uint8_t mode) {
  const bool cfa = CentreActif();
  if (mode == MA_Mois) {
    const TParametresStatutProfesseur* p = ParametresStatutProfesseurDe(BaseCourante());
    return p ? p->NbMoisParDefaut : 12;
  }
  if (mode == MA_Total && !cfa) {
    const TParametresStatutProfesseur* p = ParametresStatutProfesseurDe(BaseCourante());
    return p ? int32_t(TCustomTime::CentiemesVersMinutes(p->ApportParDefaut)) : 0;
  }
  // Modes above MA_T3 have no share in the status and start at 0. The test also bounds the choice
  // below, whose last branch takes T3 for whatever is not total, weekly or T1.
  if (mode > MA_T3 || !XiStatutProfesseur) return 0;
  TypeStatutProfesseurXi s{};
  if (!LireEnregistrement(XiStatutProfesseur, NumeroStatutParDefaut(), &s, sizeof s)) return 0;
  const int32_t centiemes = mode == MA_Total  ? s.Quotite
                            : mode == MA_Hebdo ? s.QuotiteHebdomadaire
                            : mode == MA_T1    ? s.T1
                                               : s.T3;
  return int32_t(TCustomTime::CentiemesVersMinutes(centiemes));
}

TFicheApport::TFicheApport(QWidget* parent, uint8_t mode)
    : TQLSkinFormArrondie(parent, QString(), ServicesApplicationToolkit().GetSkinData(1)), mode_(mode) {
  PreparerFicheDialogue(*this, "FicheApport");
  auto* colonne = new QVBoxLayout(Client());
  auto* ligne = new QHBoxLayout;
  phrase_ = new QLabel(Q(EcrApporAffecter1), Client());
  phrase_->setObjectName(QStringLiteral("LabelAffecter"));
  panneau_ = new QLabel(Client());
  panneau_->setObjectName(QStringLiteral("PanelApport"));
  panneau_->setAlignment(Qt::AlignCenter);
  panneau_->setFrameShape(QFrame::Panel);
  panneau_->setFixedSize(65, 21);
  QFont gras = panneau_->font();
  gras.setBold(true);
  panneau_->setFont(gras);
  // The label has no click signal, so the dialog watches its events in eventFilter.
  panneau_->installEventFilter(this);
  ligne->addWidget(phrase_);
  ligne->addStretch();
  ligne->addWidget(panneau_);
  colonne->addLayout(ligne);
  colonne->addLayout(LigneBoutonsSkinnes(Client(), {{valider_, Q(Apport_Valider), "BtnValider"},
                                                    {annuler_, Q(Apport_Annuler), "BtnAnnuler"}}));
  // The dialog closes whatever Appliquer achieved; a refusal has already been told by then.
  connect(valider_, &QAbstractButton::clicked, this, [this] {
    Appliquer();
    done(1);
  });
  connect(annuler_, &QAbstractButton::clicked, this, [this] { done(2); });
  // AfficherTextes comes last because it needs the starting value and reads the widths of both
  // buttons, which must exist by then.
  valeur_ = ValeurInitialeApport(mode_);
  AfficherTextes();
}

void TFicheApport::AfficherTextes() {
  SetCaption(Q(Apport_Affecter));
  setWindowTitle(Q(Apport_Affecter));
  phrase_->setText(Q(TexteModeApport(mode_, CentreActif(), ApportAnnuel())));
  panneau_->setText(Q(TexteValeurApport(mode_, valeur_)));
  phrase_->adjustSize();
  // The wider of the two rows sets the width. With a sentence of 200 pixels and the box of 65, the
  // first row asks for 305; two buttons of 80 ask for 190, so the dialog is 305 wide.
  resize(std::max(phrase_->width() + panneau_->width() + 40, valider_->width() + annuler_->width() + 30), 80);
}

// Validates before storing: on false, valeur_ and the texts shown are untouched. Months out of
// range bring up a message, while a value out of the 32-bit range is refused silently.
bool TFicheApport::DefinirValeur(int64_t valeur) {
  if (!ModeApportDuree(mode_) && !MoisApportValide(valeur)) {
    AfficherBoiteDeDialogue(true, EcrApporNBMoisFourchette.Texte(), "", false, 0, 0, 0, nullptr, BD_OK,
                            GB_Information);
    return false;
  }
  // The parameter is 64 bits wide so that this test can run before the narrowing below; 2147483647
  // itself is still accepted.
  if (valeur < 0 || valeur > 2147483647) return false;
  valeur_ = int32_t(valeur);
  AfficherTextes();
  return true;
}

void TFicheApport::SaisirValeur() {
  TypeToucheDeValidation touche{};
  if (ModeApportDuree(mode_)) {
    // The entry works on a copy, so an abandoned or refused entry leaves valeur_ as it was.
    int32_t minutes = valeur_;
    if (SaisirDuree(panneau_, panneau_->rect(), minutes, 2147483647, touche) && DefinirValeur(minutes))
      valider_->setFocus();
    return;
  }
  // The mask limits the entry to two digits, but 13 or 0 can still be typed; DefinirValeur turns
  // them away. An empty text converts to 0 and is refused the same way.
  QString texte = QString::number(valeur_);
  if (SaisirNombre(panneau_, texte, QStringLiteral("99"), touche) && DefinirValeur(texte.toLongLong()))
    valider_->setFocus();
}

bool TFicheApport::eventFilter(QObject* o, QEvent* e) {
  if (o == panneau_ && e->type() == QEvent::MouseButtonRelease) {
    SaisirValeur();
    // The release is consumed here and does not reach the label; other events follow the base
    // class.
    return true;
  }
  return TQLSkinFormArrondie::eventFilter(o, e);
}

// Applies valeur_ to the selection of the tab shown when Valider is clicked. Outside the teachers
// tab, the one case handled is a module duration on the modules-and-cursus tab; other combinations
// do nothing.
void TFicheApport::Appliquer() {
  const std::string onglet = OngletCourant();
  if (onglet != "PROFESSEURS") {
    // The selected contribution lines of the contents shown.
    if (onglet == "MODULESCURSUS" && mode_ == MA_DureeModule)
      if (TFicheAffichageContenu* contenu = TFicheAffichageContenu::Courante()) contenu->AffecterDureeSelection(valeur_);
    return;
  }
  IAffichageListe* liste = AffichageListeCourant();
  if (!liste) return;
  // The selection holds relation numbers, not teachers. It is copied first, then resolved to
  // teachers by one of the two routes below.
  TCardinalDynArray liens;
  for (uint32_t lien : liste->LireSelection()) liens.push_back(lien);
  // The dialog closes on Valider: a teacher left without the value is told,
  // or the planner would take it as given to all.
  bool refus = false;
  // With the centre active, each relation is resolved to its teacher and a relation without one is
  // skipped without counting as a refusal. The service call stands on the left of the "or" so that
  // it still runs after an earlier refusal; the other way round, the first refusal would stop all
  // the later updates.
  if (CentreActif()) {
    for (uint32_t lien : liens)
      if (const uint32_t professeur = Ressource2Existante(lien))
        refus = !AppliquerAuProfesseur(mode_, professeur, valeur_) || refus;
  } else if (const std::optional<int32_t> centiemes = CentiemesApportProfesseur(MA_Total, valeur_, 0)) {
    const TCardinalDynArray professeurs = TRelationRessources::RessourcesDesRelations(liens);
    Patienter2(Apport_Traitement.Texte(), [&] {
      refus = !AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) {
        return s.ModifierApportAnnuelDuTableau(professeurs, *centiemes, OOT_ContinuerSiErreur);
      });
    });
  } else {
    // The value could not be converted, so no teacher received it. That is worth a message when
    // something was selected, not for an empty selection.
    refus = !liens.empty();
  }
  // Sorting and redrawing come before the message, so the list behind it already shows the values
  // that were accepted. The current list is asked for again and may be null.
  TrierListeEnseignants(2, false, true);
  if (IAffichageListe* l = AffichageListeCourant()) l->Actualiser(true);
  if (refus)
    AfficherBoiteDeDialogue(true, EcrApporApportNonAffecte.Texte(), "", false, 0, 0, 0, nullptr, BD_OK,
                            GB_Information);
}

void RefuserDureeTropGrande() {
  AfficherBoiteDeDialogue(true, EcrAffContenuDureeTropGrande.Texte(), "", false, 0, 0, 0, nullptr, BD_OK,
                          GB_Information);
}

// Result 1 comes from Valider and 2 from Annuler, so cancelling returns false.
bool SaisirApport(uint8_t mode) {
  TFicheApport fiche(QApplication::activeWindow(), mode);
  return fiche.exec() == 1;
}

}  // namespace vt

namespace vt {

std::vector<std::pair<QAction*, std::function<bool()>>> AjouterMenusApport(QMenu& menu) {
  std::vector<std::pair<QAction*, std::function<bool()>>> entrees;
  // Tested each time a condition is evaluated, since the list shown changes during the life of the
  // menu.
  const auto listeProfesseurs = [] {
    const IAffichageListe* l = AffichageListeCourant();
    return l && l->GenreListe() == 3;
  };
  const auto entree = [&](const TChaineRessource& texte, const char* nom, uint8_t mode, bool centre) {
    // The mode is settled at the click, not when the menu is built: MA_Total stays as it is in an
    // active centre or a yearly base, and becomes MA_Hebdo in a weekly base without the centre.
    QAction* a = menu.addAction(Q(texte), [mode] {
      // Without the centre, the one contribution is yearly or weekly as the
      // base counts them.
      SaisirApport(CentreActif() || mode != MA_Total ? mode : uint8_t(ApportAnnuel() ? MA_Total : MA_Hebdo));
    });
    a->setObjectName(nom);
    // Both values are captured by copy because the returned conditions outlive this function.
    // Entries with centre set to false need just the teacher list; the others need the centre as
    // well.
    entrees.emplace_back(a, [listeProfesseurs, centre] { return listeProfesseurs() && (!centre || CentreActif()); });
  };
  entree(EcrMenusAffecterApport, "CmdAffecterApport", MA_Total, false);
  entree(EcrMenusAffecterApportT1, "CmdAffecterApportT1", MA_T1, true);
  entree(EcrMenusAffecterApportT3, "CmdAffecterApportT3", MA_T3, true);
  entree(EcrMenusAffecterT1MaxHebdo, "CmdAffecterT1MaxHebdo", MA_T1MaxHebdo, true);
  entree(EcrMenusAffecterT1MaxCycle, "CmdAffecterT1MaxCycle", MA_T1MaxCycle, true);
  entree(EcrMenusAffecterNombreMois, "CmdAffecterNombreMois", MA_Mois, true);
  entree(EcrMenusQuotiteMensuelle, "CmdQuotiteMensuelle", MA_Mensuel, true);
  return entrees;
}

}  // namespace vt
