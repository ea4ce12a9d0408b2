/*
 * Lists teachers with their T3 gap figures and lets the user choose how those figures are counted.
 * Name cells keep the teacher list's drawing and editing; the other cells first have the frame
 * prepare the follow-up of the row's teacher, then read the figure for their column number. The
 * realised period and the kind of remaining volume are shared modes: the preferences window writes
 * them at a click, and the titles read them as they are drawn. Closing that window declares the
 * columns again and refreshes the list. The follow-up is held by the frame between cells, so a
 * refresh has to drop it first.
 */
#include "screens/resources/lists/ListeEcartsT3CFA.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/users/DroitsFonctionnels.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/RelationRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/occupation/TauxOccupation.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/suivicfa/SuiviHebdomadaireCFA.h"
#include "screens/resources/lists/CompteExtraction.h"
#include "screens/resources/rules/EcartsT3CFA.h"
#include "screens/selection/FicheSelection.h"
#include "ui/lists/core/ListeDessinee.h"
#include "ui/lists/logic/LogiqueCalendriers.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

VT_TEXTE(EcrAffDonneeProfesseurHintSupervisionEcartsT3CFA, "Supervision des écarts T3")
inline const TChaineRessource EcartsT3_Fermer{"SupConstFermer", "Fermer"};
inline const TChaineRessource EcartsT3_Preferences{"SupConstPreferencesDAffichage", "Préférences d'affichage"};
inline const TChaineRessource EcartsT3_Realise{"EcrParamQuotiteCFACheckBoxRealise", "Réalisé"};
// These three texts are given to the window in the order of the modes 0, 1 and 2, since a button's
// position is the mode it stores.
inline const TChaineRessource EcartsT3_SemainePrecedente{"EcrParamQuotiteCFARBSemainePrecedente",
                                                         "jusqu'à la semaine précédente"};
inline const TChaineRessource EcartsT3_SemaineCourante{"EcrParamQuotiteCFARBSemaineCourante",
                                                       "jusqu'à la semaine courante"};
inline const TChaineRessource EcartsT3_SemaineFiltre{"EcrParamQuotiteCFARBSemaineFiltre",
                                                     "jusqu'à la dernière semaine de la période de travail"};
inline const TChaineRessource EcartsT3_T2Conventionnel{"SupConstT2_conventionnel_=_t1_*_coeff._du_statut15",
                                                       "T2 conventionnel = T1 * coeff. du statut"};

namespace {

QString IdentifiantEcartT3(uint8_t numero) { return IdentifiantColonneDeLaSorte(SorteListeProfesseurs, numero); }

// One class serves the whole list: the column number decides between a name cell and a computed
// figure, and the group found from it at construction decides which common title lies above the
// column. Aucun marks a column that stands outside both groups.
class TInfoColonneEcartT3 : public TInfoColonneVTListeProfesseur {
 public:
  // The same 92 is handed to ElargirColonnesNomsCFA by Activer and resizeEvent.
  TInfoColonneEcartT3(TFicheListeEcartsT3ProfesseursCFA* fiche, const QString& hint, uint8_t numero)
      : TInfoColonneVTListeProfesseur(fiche, numero == CP_Nom || numero == CP_Prenom, hint, 92, numero),
        fiche_(fiche),
        groupe_(GroupeEcartT3(numero)) {}

  bool TitreSurLignesFixes() const override { return groupe_ == TGroupeEcartT3::Aucun; }

  void DessinerTitre(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) override {
    QPainter* p = Peintre();
    if (!p || !Liste) return;
    DessinerTitreColonneCFA(*p, *Liste, aRow, rect, groupe_ == TGroupeEcartT3::Aucun,
                            Q(SousTitreEcartT3(NumeroColonne, ModeResteCFA())), [this] {
                              // The group spans the positions of its columns.
                              TTitreGroupeCFA g;
                              // Positions are walked as displayed. With columns of this group at
                              // positions 4, 5 and 7, Debut stays 4 and Fin ends at 7, so the
                              // title also spans position 6. If the cast fails, the loop condition
                              // stops it at once and the range stays unset.
                              auto* dessinee = dynamic_cast<TKvdDrawAbstractList*>(Liste);
                              for (int32_t c = 0; dessinee && c < Liste->ColCount(); ++c) {
                                const auto* i = dynamic_cast<const TInfoColonneVTListeRessource*>(
                                    dessinee->ColonneALaPosition(c));
                                if (!i || GroupeEcartT3(i->NumeroColonne) != groupe_) continue;
                                if (g.Debut < 0) g.Debut = c;
                                g.Fin = c;
                              }
                              // Both titles are built from the modes at each drawing, so a changed
                              // preference shows at the next repaint without any stored text to
                              // update.
                              g.Titre = Q(groupe_ == TGroupeEcartT3::Realise
                                              ? TitreRealiseEcartsT3(ModeSemainesRealiseesCFA(),
                                                                     DateFinDomaine(FiltreTravailCFA()))
                                              : TitreRestantEcartsT3(ModeResteCFA()));
                              return g;
                            });
  }

  void DessinerCellule(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override {
    if (NumeroColonne == CP_Nom || NumeroColonne == CP_Prenom) {
      TInfoColonneVTListeProfesseur::DessinerCellule(aCol, aRow, rect, etat);
      return;
    }
    // An empty value comes back for a row without a teacher and is drawn as an empty text. Even
    // and odd rows pass a different background flag, and red is applied when the value asks for
    // it.
    const TValeurEcartT3 v = Valeur(aRow);
    DessinerTexteCouleur(rect, etat, (aRow & 1) == 0, Qt::AlignRight, Q(v.Texte), v.Rouge, clRouge);
  }

  // The cell's text for its hint.
  QString Texte(int32_t aRow) { return Q(Valeur(aRow).Texte); }

 protected:
  // The figures are computed, not stored, so an edit that reaches one of them is stopped here; the
  // two name columns go through the teacher list's own editing.
  void ModifierCellule(TInfoModificationCellule& m) override {
    if (NumeroColonne == CP_Nom || NumeroColonne == CP_Prenom) TInfoColonneVTListeProfesseur::ModifierCellule(m);
    else m.Continuer = false;
  }

 private:
  // ValeurEcartT3 receives no teacher: it answers for the one followed last. SuivreProfesseur must
  // therefore succeed before it is called. The row goes along with the teacher so that the cells
  // of one row can share a single computation.
  TValeurEcartT3 Valeur(int32_t aRow) {
    const uint32_t professeur = RessourceLigneListe();
    if (!professeur || !fiche_->SuivreProfesseur(professeur, aRow)) return {};
    return ValeurEcartT3(NumeroColonne);
  }

  // Not owned: the frame holds the follow-up that its columns share.
  TFicheListeEcartsT3ProfesseursCFA* fiche_;
  TGroupeEcartT3 groupe_;
};

}  // namespace

TFicheListeEcartsT3ProfesseursCFA::TFicheListeEcartsT3ProfesseursCFA(QWidget* parent)
    : TFicheListeProfesseur(parent, false) {
  // The title and the list already exist here, made by the teacher list's constructor, and are
  // renamed for this display.
  setObjectName("TFicheListeEcartsT3ProfesseursCFA");
  titre_->setObjectName("PanelTitreEcartsT3ProfesseursCFA");
  liste_->setObjectName("ListeEcartsT3ProfesseursCFA");
  titre_->SetBoutonConfiguration(true);
  titre_->SetHintIcone(Q(EcrParamSupervisionEcartsT3CFATitre));
  titre_->OnConfigurationClick = [this](QObject*) { OuvrirParametres(); };
  // The caption is set before the relation table is tested, so a list shown without that table
  // still has its title and simply gets no count.
  liste_->SurAfficherInfos = [this](TQLSkinListe*) {
    titre_->SetCaption(Q(EcrAffDonneeProfesseurHintSupervisionEcartsT3CFA));
    if (!XiRelationRessources) return;
    AfficherCompteExtraction(*liste_, TypeGenreRessource::Professeur);
  };
  // Two sources of text: a name cell gives its own text, while a figure needs the row number as
  // well, because reading it may first have to follow another teacher.
  BrancherHints<TInfoColonneEcartT3>(liste_, [this](auto* s, auto& c, uint32_t colonne, uint32_t ligne) {
    if (c.NumeroColonne == CP_Nom || c.NumeroColonne == CP_Prenom)
      return HintCellule(s, colonne, ligne, [&c] { return c.TexteCellule(); });
    return HintCellule(s, colonne, ligne, [&c, ligne] { return c.Texte(int32_t(ligne)); });
  });
  titre_->SetCaption(Q(EcrAffDonneeProfesseurHintSupervisionEcartsT3CFA));
}

void TFicheListeEcartsT3ProfesseursCFA::DeclarerColonnes() {
  const TParametresStatutProfesseur* statut = ParametresStatutProfesseurDe(BaseCourante());
  // Without status parameters in the current base, the threshold is the default of a freshly built
  // TEntreesSuiviCFA. The value is written into the hint when the columns are declared, so a new
  // threshold shows once Activer has run again.
  const int32_t seuil = statut ? statut->SeuilHSS : TEntreesSuiviCFA{}.seuilHSS;
  for (const TColonneEcartT3& c : ColonnesEcartsT3()) {
    QString hint;
    if (c.Numero == CP_T2ThRealise) hint = Q(HintT2RealiseEcartsT3(FormaterDureeCFA(seuil, false)));
    else if (c.Numero == CP_Total1Realise) hint = Q(EcrQuotiteCFAHintTotal1Hebdo);
    else if (c.Numero == CP_T2ThRestant) hint = Q(EcartsT3_T2Conventionnel);
    liste_->AjouterInfoColonne(new TInfoColonneEcartT3(this, hint, c.Numero));
  }
}

void TFicheListeEcartsT3ProfesseursCFA::Activer() {
  // Editing on the creation line and in place goes from the name to the
  // first name; dragging out deletes for a user who may delete teachers.
  ActiverAvecCreation(false, DroitSupprimerEnseignants(), {IdentifiantEcartT3(CP_Nom), IdentifiantEcartT3(CP_Prenom)});
  // Comes after the columns are declared, since it widens existing ones. The room depends on the
  // title's width, which is why resizeEvent repeats the call.
  ElargirColonnesNomsCFA(*liste_, titre_->width(), 92, 4);
}

void TFicheListeEcartsT3ProfesseursCFA::resizeEvent(QResizeEvent* e) {
  TFicheListeProfesseur::resizeEvent(e);
  ElargirColonnesNomsCFA(*liste_, titre_->width(), 92, 4);
}

// The caller's argument is dropped: the teacher list receives true in both cases.
void TFicheListeEcartsT3ProfesseursCFA::InitialiserColonnes(bool) { TFicheListeProfesseur::InitialiserColonnes(true); }

void TFicheListeEcartsT3ProfesseursCFA::Actualiser(bool actualiserFiche) {
  // The figures may have changed with the base: computed again when drawn.
  suivi_.Oublier();
  TFicheListeProfesseur::Actualiser(actualiserFiche);
  // Figures are worked out while cells are painted, so forgetting the follow-up shows nothing new
  // until the viewport is drawn again.
  liste_->Liste()->viewport()->update();
}

void TFicheListeEcartsT3ProfesseursCFA::OuvrirParametres() {
  {
    // The inner block destroys the window before the list is rebuilt. The result of exec is not
    // read: the choices were stored as they were clicked, so closing the window in another way
    // does not undo them.
    TFicheParamSupervisionEcartsT3CFA fiche(window());
    fiche.exec();
  }
  Activer();
  Actualiser(false);
}

TFicheParamSupervisionEcartsT3CFA::TFicheParamSupervisionEcartsT3CFA(QWidget* parent)
    : TQLSkinFormArrondie(parent, QString(), ServicesApplicationToolkit().GetSkinData(1)) {
  QGroupBox* options = OuvrirPreferencesCFA(*this, "FicheParamSupervisionEcartsT3CFA",
                                            Q(EcrParamSupervisionEcartsT3CFATitre), Q(EcartsT3_Preferences));
  auto* dans = new QVBoxLayout(options);
  // Builds a label and its radio buttons, and fills the caller's array on the way. That array must
  // have room for as many buttons as there are texts, three in both calls below.
  auto groupe = [&](const TChaineRessource& libelle, const char* nomLibelle, QRadioButton** boutons,
                    std::initializer_list<std::pair<const TChaineRessource*, const char*>> textes, uint8_t valeur,
                    void (*definir)(uint8_t)) {
    auto* l = new QLabel(Q(libelle), options);
    l->setObjectName(nomLibelle);
    dans->addWidget(l);
    uint8_t m = 0;
    // Both choices share one box: each keeps its own exclusive group.
    auto* exclusifs = new QButtonGroup(options);
    for (const auto& [texte, nom] : textes) {
      boutons[m] = new QRadioButton(Q(*texte), options);
      boutons[m]->setObjectName(nom);
      exclusifs->addButton(boutons[m]);
      // The button's index is its mode: with valeur 1 the second button starts checked. Setting
      // the state in code does not emit clicked, so opening the window stores nothing.
      boutons[m]->setChecked(m == valeur);
      // The index is captured by value because m goes on growing; by reference, the buttons would
      // read a variable that no longer exists.
      connect(boutons[m], &QRadioButton::clicked, this, [m, definir] { definir(m); });
      auto* ligne = new QHBoxLayout;
      ligne->addSpacing(20);
      ligne->addWidget(boutons[m]);
      dans->addLayout(ligne);
      ++m;
    }
  };
  // Two groups of radio buttons in one box: each its own exclusive group.
  groupe(EcartsT3_Realise, "LabelRealise", semaines_,
         {{&EcartsT3_SemainePrecedente, "RBSemainePrecedente"},
          {&EcartsT3_SemaineCourante, "RBSemaineCourante"},
          {&EcartsT3_SemaineFiltre, "RBSemaineFiltre"}},
         ModeSemainesRealiseesCFA(), DefinirModeSemainesRealiseesCFA);
  groupe(EcrParamQuotiteCFALabelVolumeRestant, "LabelVolumeRestant", volumes_,
         {{&EcrParamQuotiteCFARBVolumeRestantProgramme, "RBVolumeRestantProgramme"},
          {&EcrParamQuotiteCFARBVolumeRestantTheorique, "RBVolumeRestantTheorique"},
          {&EcrParamQuotiteCFARBVolumeRestantTheoriqueNonProgramme, "RBVolumeRestantTheoriqueNonProgramme"}},
         ModeResteCFA(), DefinirModeResteCFA);
  for (QRadioButton** boutons : {semaines_, volumes_}) {
    auto* exclusif = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) exclusif->addButton(boutons[i]);
  }
  FermerPreferencesCFA(*this, options, Q(EcartsT3_Fermer));
  resize(409, 300);
}

// The name given here is the key under which the frame is registered. The display passed to the
// maker is ignored, as this list has a single form.
void InstallerListeEcartsT3CFA() {
  EnregistrerCadre("TFicheListeEcartsT3ProfesseursCFA", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicheListeEcartsT3ProfesseursCFA(parent);
  });
}

}  // namespace vt
