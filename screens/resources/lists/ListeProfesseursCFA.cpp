/*
 * Shows teachers with their apprenticeship-centre hours, from column hints, titles, cells and
 * edits to the recap's preferences and the frame's registration. The frame's display mode and the
 * user's preferences choose the columns. To paint a figure, a column has the frame run the weekly
 * follow-up for the row's teacher, then reads the result by column number; the last teacher and
 * row are remembered, so that a row's cells share one calculation. Edits go the other way: minutes
 * typed become hundredths of an hour and are written to the teacher's record. A change of base or
 * of recap columns must be followed by Activer, then Actualiser, which drops the remembered
 * calculation.
 */
#include "screens/resources/lists/ListeProfesseursCFA.h"

#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupSousFamille.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/RelationRessources.h"
#include "data/statuts/SupStatut.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/occupation/TauxOccupation.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/suivicfa/SuiviHebdomadaireCFA.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/detail/DetailCours.h"
#include "screens/resources/lists/CompteExtraction.h"
#include "screens/resources/rules/CellulesRessources.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/Selecteurs.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "ui/lists/core/ListeDessinee.h"
#include "ui/lists/logic/LogiqueStatuts.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/SaisieDuree.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

// Several of these texts are beginnings that HintColonneCFA completes with a threshold, a unit or
// a bracket, so a new wording must still fit what is joined after it.
VT_TEXTE(EcrProfesseurHintQuotite1, "Apport annuel actualisé de l'enseignant")
VT_TEXTE(EcrProfesseurHintQuotite2, "Apport annuel statutaire de l'enseignant")
VT_TEXTE(EcrProfesseurHintNBMois, "Nombre de mois de travail")
VT_TEXTE(EcrProfesseurHintQuotiteMensuelle, "Apport mensuel")
VT_TEXTE(EcrProfesseurHintModeCalculHS, "Mode de calcul des heures supplémentaires")
VT_TEXTE(EcrProfesseurHintStatut, "Statut de l'enseignant")
VT_TEXTE(EcrProfesseurHintCoeffFAF, "Coefficient du statut")
VT_TEXTE(EcrProfesseurHintQuotiteT1, "T1 actualisé = T1 statutaire x (apport actualisé -")
VT_TEXTE(EcrProfesseurHintQuotiteT3, "T3 actualisé = T3 statutaire x (apport actualisé -")
inline const TChaineRessource ProfCFA_HintT2Actualise{"EcrProfesseurHintQuotiteT2-1", "T2 actualisé"};
// The key holds a hyphen, which no C++ name can, so key and variable are given apart.
inline const TChaineRessource ProfCFA_HintT2Statutaire{"EcrProfesseurHintQuotiteT2-2", "T2 statutaire"};
VT_TEXTE(EcrProfesseurHintQuotiteT1Max, "Maximum de T1 par semaine")
VT_TEXTE(EcrProfesseurHintQuotiteT1MaxCycle, "Maximum de T1 sur un cycle de")
VT_TEXTE(EcrProfesseurSemaineSansS, "semaine")
VT_TEXTE(EcrProfesseurHintT1Annuel, "T1 réalisé sur l'année")
VT_TEXTE(EcrProfesseurHintT3AnnuelPourHS, "T3 retenu pour les heures supplémentaires")
VT_TEXTE(EcrProfesseurHintT1DisponibleAnnuel, "T1 encore disponible sur l'année")
VT_TEXTE(EcrProfesseurHintT3DisponibleAnnuel, "T3 encore disponible sur l'année")
VT_TEXTE(EcrProfesseurHintHSSAnnuel, "Heures supplémentaires hebdomadaires sur l'année")
VT_TEXTE(EcrProfesseurHintHSA, "Heures supplémentaires annuelles au-delà de")
VT_TEXTE(EcrListeprofesseurCfaMax, "max")
VT_TEXTE(EcrProfesseurHintHCA, "Heures complémentaires :")
VT_TEXTE(EcrProfesseurHintHCASuite, "heures au-delà de l'apport des mois travaillés")
VT_TEXTE(EcrRessoRepercuterApportHebdomadaire, "Répercuter sur l'apport hebdomadaire")
inline const TChaineRessource ProfCFA_HintT2Conv{"SupConstT2_conventionnel_=_t1_*_coeff._du_statut15",
                                                 "T2 conventionnel = T1 * coeff. du statut"};
// Closes the parenthesis left open by the T1 and T3 hints; the threshold is written both before
// and after it.
inline const TChaineRessource ProfCFA_HintA1A2{"SupConst-_a1_-_a2)_/12", "- A1 - A2) /"};
inline const TChaineRessource ProfCFA_Semaines{"SupConstSemaines", "semaines"};
inline const TChaineRessource ProfCFA_Enseignants{"SupConstEnseignants1", "Enseignants"};
inline const TChaineRessource ProfCFA_Confirmer{"SupConstConfirmez-vous_cette_modification_?6",
                                                "Confirmez-vous cette modification ?"};
inline const TChaineRessource ProfCFA_Fermer{"SupConstFermer", "Fermer"};
inline const TChaineRessource ProfCFA_Preferences{"SupConstPreferencesDAffichage", "Préférences d'affichage"};

namespace {

// The CFA columns are numbered in the teacher list's own table, so their identifiers are built
// with that list kind.
QString IdentifiantCFA(uint8_t numero) { return IdentifiantColonneDeLaSorte(SorteListeProfesseurs, numero); }

// The cells' texts stand this far in from either side.
constexpr int32_t MargeCelluleCFA = 3;

// The columns that show durations, right-aligned.
bool ColonneDureeCFA(uint8_t numero) {
  switch (numero) {
    case CP_Civilite:
    case CP_Nom:
    case CP_Prenom:
    case CP_NbMois:
    case CP_ModeCalcul:
    case CP_Statut:
    case CP_Coefficient: return false;
    // A new column counts as a duration unless it is named above, and ElargirColonnesDureesCFA
    // then widens it to hold a large figure.
    default: return true;
  }
}

// Takes hundredths of an hour, the unit of the thresholds as well: 150 stands for one hour and a
// half.
QString Heures(int32_t centiemes) { return Q(FormaterDureeCFA(centiemes, false)); }

// Called when the columns are declared, so the base and the thresholds written in a hint are those
// of that moment; they change once the columns are declared again.
QString HintColonneCFA(uint8_t numero, bool actualisee) {
  const TSeuilsStatutCFA p = SeuilsStatutCFA();
  // With a threshold S the hint reads "T1 actualisé = T1 statutaire x (apport actualisé - S - A1 -
  // A2) / S".
  auto actualise = [&](const TChaineRessource& debut) {
    const QString seuil = Heures(p.SeuilHSA);
    return Q(debut) + " " + seuil + " " + Q(ProfCFA_HintA1A2) + " " + seuil;
  };
  switch (numero) {
    case CP_ApportAnnuel: return Q(actualisee ? EcrProfesseurHintQuotite1 : EcrProfesseurHintQuotite2);
    case CP_NbMois: return Q(EcrProfesseurHintNBMois);
    case CP_QuotiteMensuelle: return Q(EcrProfesseurHintQuotiteMensuelle);
    case CP_ModeCalcul: return Q(EcrProfesseurHintModeCalculHS);
    // T1 and T3 have a formula to explain only when they are computed; with the quotas as entered
    // their hint stays empty.
    case CP_T1: return actualisee ? actualise(EcrProfesseurHintQuotiteT1) : QString();
    case CP_T3: return actualisee ? actualise(EcrProfesseurHintQuotiteT3) : QString();
    case CP_Statut: return Q(EcrProfesseurHintStatut);
    case CP_Coefficient: return Q(EcrProfesseurHintCoeffFAF);
    case CP_T2Th: return Q(actualisee ? ProfCFA_HintT2Actualise : ProfCFA_HintT2Statutaire);
    case CP_T1MaxHebdo: return Q(EcrProfesseurHintQuotiteT1Max);
    // The unit agrees with the number: a cycle of 1 ends in "1 semaine", a cycle of 4 in "4
    // semaines".
    case CP_T1MaxCycle:
      return Q(EcrProfesseurHintQuotiteT1MaxCycle) + " " + QString::number(p.CycleT1) + " " +
             Q(p.CycleT1 == 1 ? EcrProfesseurSemaineSansS : ProfCFA_Semaines);
    case CP_T1Annuel: return Q(EcrProfesseurHintT1Annuel);
    case CP_T2ThAnnuel: return Q(ProfCFA_HintT2Conv);
    case CP_T3AnnuelPourHS: return Q(EcrProfesseurHintT3AnnuelPourHS);
    case CP_T1Disponible: return Q(EcrProfesseurHintT1DisponibleAnnuel);
    case CP_T3Disponible: return Q(EcrProfesseurHintT3DisponibleAnnuel);
    case CP_HSS: return Q(EcrProfesseurHintHSSAnnuel);
    case CP_HSA:
      return Q(EcrProfesseurHintHSA) + " " + Heures(p.SeuilHSA) + " [" + Q(EcrListeprofesseurCfaMax) + " = " +
             Heures(p.MaxHSA) + "]";
    case CP_HC: return Q(EcrProfesseurHintHCA) + "\n" + Q(EcrProfesseurHintHCASuite);
    default: return {};
  }
}

// One column of the CFA displays. It keeps no figure of its own: each painting or hint asks for
// the current row's teacher again, and the frame decides whether the follow-up must be
// recalculated.
class TInfoColonneProfCFA : public TInfoColonneVTListeProfesseur {
 public:
  // Every column is declared editable, and ModifierCellule turns away those that are not. The 92
  // of the name columns is also the declared width handed to ElargirColonnesNomsCFA; the two must
  // stay equal, or the names would change width on activation for no reason.
  TInfoColonneProfCFA(TFicheListeProfesseursCFA* fiche, const QString& hint, uint8_t numero)
      : TInfoColonneVTListeProfesseur(fiche, true, hint,
                                      numero == CP_Nom || numero == CP_Prenom ? 92 : 42, numero),
        fiche_(fiche) {}

  // The title's layout follows the place where the column stands now, not its number.
  bool TitreSurLignesFixes() const override { return ColonneSurDeuxLignesCFA(fiche_->Affichage(), Position()); }

  void DessinerTitre(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) override {
    QPainter* p = Peintre();
    if (!p || !Liste) return;
    const int32_t position = Position();
    const TAffichageCFA affichage = fiche_->Affichage();
    const QRect zone = DessinerTitreColonneCFA(
        *p, *Liste, aRow, rect, ColonneSurDeuxLignesCFA(affichage, position), Q(SousTitreColonneCFA(NumeroColonne)),
        [&] {
          // Worked out while painting, because the number of columns shown and the chosen base
          // both shape the groups. A column titled alone over both rows does not call it.
          const TGroupeTitreCFA g =
              GroupeTitreCFA(affichage, position, Liste->ColCount(), ParametresUtilisateur().AffichageCFA());
          return TTitreGroupeCFA{g.Debut, g.Fin, Q(g.Titre)};
        });
    // The base's title carries the button of its menu at its left end.
    if (affichage == TAffichageCFA::Recapitulatif && position == 2 && !zone.isEmpty()) fiche_->PlacerBoutonBase(zone);
  }

  void DessinerCellule(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override {
    // These three need nothing from the follow-up; leaving here spares them its calculation and
    // shows them even when it fails.
    if (NumeroColonne == CP_Civilite || NumeroColonne == CP_Nom || NumeroColonne == CP_Prenom) {
      TInfoColonneVTListeProfesseur::DessinerCellule(aCol, aRow, rect, etat);
      return;
    }
    const TCelluleCFA c = Cellule(aRow);
    // A figure wider than its cell is shown cut, never as a smaller one.
    QString texte = Q(c.Texte);
    if (QPainter* p = Peintre())
      texte = p->fontMetrics().elidedText(texte, Qt::ElideRight, std::max(0, rect.width() - 2 * MargeCelluleCFA));
    // The alternate ground falls on even grid rows, title rows included: titles take rows 0 and 1,
    // so the first teacher, on row 2, gets it.
    DessinerTexteCouleur(rect, etat, c.FondAlterne && (aRow & 1) == 0, c.Gauche ? Qt::AlignLeft : Qt::AlignRight,
                         texte, c.Rouge, clRouge);
  }

  // The cell's text for its hint.
  QString Texte(int32_t aRow) {
    // Gives the text whole, where DessinerCellule may have cut it with an ellipsis.
    if (NumeroColonne == CP_Civilite || NumeroColonne == CP_Nom || NumeroColonne == CP_Prenom) return TexteCellule();
    return Q(Cellule(aRow).Texte);
  }

 protected:
  // Sends the edit to the editor of the column's number. Continuer set to false ends the chain of
  // edits at this cell; that is the answer of the columns that show results, such as the yearly
  // totals.
  void ModifierCellule(TInfoModificationCellule& m) override {
    const bool calculees = fiche_->QuotitesCalculees();
    switch (NumeroColonne) {
      case CP_Civilite: ModifierCivilite(m); break;
      case CP_Nom: ModifierNom(m); break;
      case CP_Prenom: ModifierPrenom(m); break;
      case CP_ApportAnnuel:
        // With computed quotas the cell shows a result and not the stored contract value, so
        // typing over it is refused; the same holds for T1 and T3 below.
        if (calculees) m.Continuer = false;
        else ModifierApport(m);
        break;
      case CP_NbMois: ModifierNombreMois(m); break;
      case CP_QuotiteMensuelle:
      case CP_T1MaxHebdo:
      case CP_T1MaxCycle: ModifierDureeCFA(m); break;
      case CP_T1:
      case CP_T3:
        if (calculees) m.Continuer = false;
        else ModifierDureeCFA(m);
        break;
      case CP_ModeCalcul: BasculerModeCalcul(m); break;
      case CP_Statut: ModifierStatut(m); break;
      default: m.Continuer = false; break;
    }
  }

 private:
  // Finds the column's present place by comparing each placed column with this one, since titles
  // and groups go by place. Gives -1 when there is no list or the column is not placed in it.
  int32_t Position() const {
    if (!Liste) return -1;
    auto* dessinee = dynamic_cast<TKvdDrawAbstractList*>(Liste);
    if (!dessinee) return -1;
    for (int32_t p = 0; p < Liste->ColCount(); ++p)
      if (dessinee->ColonneALaPosition(p) == this) return p;
    return -1;
  }

  // The teacher comes from the row the list stands on; aRow only tells the frame's memory which
  // row is being painted. Without a teacher, or when the follow-up fails, the cell is empty, the
  // coefficient's included.
  TCelluleCFA Cellule(int32_t aRow) {
    const uint32_t professeur = RessourceLigneListe();
    if (!professeur || !fiche_->SuivreProfesseur(professeur, aRow)) return {};
    if (NumeroColonne == CP_Coefficient) {
      TCelluleCFA c;
      c.Texte = TexteRapportStatutDe(LireRessourceLigneListe().prof.statut);
      c.FondAlterne = true;
      return c;
    }
    // No teacher number is passed: the figures read are those left by the calculation
    // SuivreProfesseur answers for, so that call must come first.
    return CelluleProfesseurCFA(NumeroColonne, fiche_->QuotitesCalculees());
  }

  // The edited cell's rectangle (the shared column's), beside the figures above.
  using TInfoColonneVTListeRessource::Cellule;

  // The yearly quota, in hours and minutes up to what the contract's 32 bits
  // of hundredths hold.
  void ModifierApport(TInfoModificationCellule& m) {
    if (EnCreation()) return;
    if (RefuserSiProtegee(m)) return;
    // The record holds hundredths of an hour and the editor works in minutes: 150 hundredths are
    // edited as 90 minutes.
    int32_t minutes = CentiemesEnMinutesCFA(LireRessourceLigneListe().prof.quotiteService);
    if (!SaisirDansCellule(
            m, [&] { return SaisirDuree(Liste, Cellule(m), minutes, std::numeric_limits<int32_t>::max(), m.Touche); })) {
      m.Continuer = false;
      return;
    }
    // The chain goes on to the next cell unless the entry was cancelled or ended by a loss of
    // focus.
    m.Continuer = (EtatSaisie() & (SaisieAnnulee | SaisieFinParPerteFocus)) == 0;
    int32_t centiemes = 0;
    // The editor accepts more minutes than the record can hold: 2147483647 minutes would make
    // about 3.58 billion hundredths, beyond a signed 32-bit number. Such an entry is refused with
    // a beep and a message, and nothing is written.
    if (!ApportSaisiEnCentiemesCFA(minutes, centiemes)) {
      BipListeRessource();
      // The product needs 64 bits; divided by 100 it gives 1288490188 minutes, the limit quoted in
      // the message.
      const int64_t maximum = int64_t(std::numeric_limits<int32_t>::max()) * 60 / 100;
      AfficherInformation(EcrListeProfesseurCFAApportTropGrand.Texte() + " " + TexteMinutesCFA(maximum) + ".");
      m.Avancer = false;
      return;
    }
    if (ModifierQuotiteServiceProfesseur(RessourceLigneListe(), centiemes)) Reussir(m, true);
  }

  void ModifierNombreMois(TInfoModificationCellule& m) {
    if (EnCreation()) return;
    const int32_t courant = LireRessourceLigneListe().prof.nombreMoisDeTravail;
    QString texte = QString::number(courant);
    if (!SaisirTexte(m, texte, 2)) return;
    const int32_t mois = LireNombreMoisCFA(texte.toStdString(), courant);
    // The range is checked before the write: a refused number brings the message and leaves the
    // teacher's months as they were.
    if (!NombreMoisValideCFA(mois)) {
      AfficherInformation(EcrRessoNBMoisDeTravail.Texte());
      return;
    }
    if (ModifierNombreMoisDeTravailProfesseur(RessourceLigneListe(), mois)) Reussir(m, true);
  }

  // One editor serves five columns. The choice of the value read and the switch that writes it
  // back both end in T3 by default, so a column added here must be added to both, or it would edit
  // the T3 quota.
  void ModifierDureeCFA(TInfoModificationCellule& m) {
    if (EnCreation()) return;
    const TypeRessourceXi r = LireRessourceLigneListe();
    const int32_t avant = NumeroColonne == CP_QuotiteMensuelle ? int32_t(r.prof.quotiteMensuelle)
                          : NumeroColonne == CP_T1            ? int32_t(r.prof.quotiteT1)
                          : NumeroColonne == CP_T1MaxHebdo    ? int32_t(r.prof.quotiteT1MaxHebdo)
                          : NumeroColonne == CP_T1MaxCycle    ? int32_t(r.prof.quotiteT1MaxCycle)
                                                              : int32_t(r.prof.quotiteT3);
    int32_t minutes = CentiemesEnMinutesCFA(avant);
    // The ceiling of 50000000 minutes makes about 83.3 million hundredths, which fits in 32 bits;
    // that is why no size check follows, unlike in ModifierApport.
    if (!SaisirDansCellule(m, [&] { return SaisirDuree(Liste, Cellule(m), minutes, 50000000, m.Touche); })) {
      m.Continuer = false;
      return;
    }
    const bool mensuelle = NumeroColonne == CP_QuotiteMensuelle;
    // The monthly quota goes on after a loss of focus; the others stop there.
    m.Continuer = (EtatSaisie() & (SaisieAnnulee | (mensuelle ? 0 : SaisieFinParPerteFocus))) == 0;
    const int32_t centiemes = MinutesEnCentiemesCFA(minutes);
    const uint32_t n = RessourceLigneListe();
    bool ok = false;
    switch (NumeroColonne) {
      case CP_QuotiteMensuelle: ok = ModifierQuotiteMensuelleProfesseur(n, centiemes); break;
      case CP_T1: ok = ModifierQuotiteT1Professeur(n, centiemes); break;
      case CP_T1MaxHebdo: ok = ModifierQuotiteT1MaxHebdoProfesseur(n, centiemes); break;
      case CP_T1MaxCycle: ok = ModifierQuotiteT1MaxCycleProfesseur(n, centiemes); break;
      default: ok = ModifierQuotiteT3Professeur(n, centiemes); break;
    }
    if (ok) Reussir(m, true);
  }

  // A click swaps the two modes without opening an editor, so the chain of edits stops here. A
  // mode other than CalculReel goes back to CalculReel.
  void BasculerModeCalcul(TInfoModificationCellule& m) {
    m.Continuer = false;
    if (EnCreation()) return;
    const TypeModeCalculHS actuel = LireRessourceLigneListe().prof.modeCalculHS;
    const TypeModeCalculHS mode = actuel == TypeModeCalculHS::CalculReel
                                      ? TypeModeCalculHS::AvecT3Min
                                      : TypeModeCalculHS::CalculReel;
    if (ModifierModeCalculHSProfesseur(RessourceLigneListe(), mode)) Reussir(m, true);
  }

  void ModifierStatut(TInfoModificationCellule& m) {
    m.Continuer = false;
    if (EnCreation()) return;
    // The number is taken before the picker and the question open, so the write goes to the
    // teacher whose cell was edited even if the list's current row changes meanwhile.
    const uint32_t professeur = RessourceLigneListe();
    int32_t ligne = -1;
    if (!SelectionnerStatut(CelluleEcran(Liste, Cellule(m)), false, ligne) || ligne < 0) return;
    bool repercuter = false;
    // Only the answer 6 goes on; with another answer neither the status nor the weekly
    // contribution is touched.
    if (DemanderConfirmationAvecCoche(ProfCFA_Confirmer.Texte(), EcrRessoRepercuterApportHebdomadaire.Texte(), true,
                                      true, repercuter) != 6)
      return;
    uint32_t statut = 0;
    if (XiStatutProfesseur) {
      TPositionXi position(XiStatutProfesseur);
      statut = XiArticleDeRang(XiStatutProfesseur, uint32_t(ligne) + 1, IndexStatutNom);
    }
    // A status left at 0, when the table is not there or the rank finds nothing, writes nothing.
    if (statut && ModifierStatutProfesseur(professeur, statut, repercuter)) Reussir(m, true);
  }

  TFicheListeProfesseursCFA* fiche_;
};

}  // namespace

// ---- Shared with the T3-gap list ---------------------------------------------------------------

QRect DessinerTitreColonneCFA(QPainter& p, TKvdCustomAbstractList& liste, int32_t aRow, const QRect& rect, bool seule,
                              const QString& sousTitre, const std::function<TTitreGroupeCFA()>& groupe) {
  // A column titled alone waits for the second title row, because what is drawn over both rows
  // with the first would be covered when the second is painted. It returns an empty zone, as every
  // case does but a group's title on the first row.
  if (seule) {
    // Over both title rows, drawn with the last one.
    if (aRow != 1) return {};
    QRect zone = rect;
    zone.setTop(liste.RectangleCellule(0, 0).top());
    // The grid's line between the two title rows would cross the text
    // centred over both: the ground is laid over it, inside the cell's edges.
    p.fillRect(QRect(QPoint(rect.left() + 1, zone.top() + 1), rect.bottomRight()), p.brush());
    DessinerTitreGras(p, zone, sousTitre);
    return {};
  }
  // Joins the first-row cells of the group's columns into one band, keeping the top and height of
  // the starting cell: two adjoining cells 42 wide give a band 84 wide. Columns without width are
  // skipped.
  const auto zoneGroupe = [&liste](const TTitreGroupeCFA& g, const QRect& depart) {
    QRect zone = depart;
    for (int32_t c = g.Debut; c <= g.Fin; ++c) {
      const QRect r = liste.RectangleCellule(c, 0);
      if (r.width() > 0) zone = zone.united(QRect(r.left(), depart.top(), r.width(), depart.height()));
    }
    return zone;
  };
  if (aRow == 1) {
    DessinerTitreGras(p, rect, sousTitre);
    // The grid draws the lines between the group's cells of the first row
    // over its title: the last of its columns lays the title again once
    // that row stands, over those lines.
    const TTitreGroupeCFA g = groupe();
    // No column number is received, so the group's last column is recognised by its left edge. A
    // negative Debut means that the column belongs to no group.
    if (g.Debut < 0 || liste.RectangleCellule(g.Fin, 1).left() != rect.left()) return {};
    const QRect haut = liste.RectangleCellule(g.Fin, 0);
    const QRect zone = zoneGroupe(g, haut);
    p.fillRect(QRect(QPoint(zone.left() + 1, zone.top() + 1), zone.bottomRight()), p.brush());
    DessinerTitreGras(p, zone, g.Titre);
    return {};
  }
  if (aRow != 0) return {};
  const TTitreGroupeCFA g = groupe();
  if (g.Debut < 0) return {};
  const QRect zone = zoneGroupe(g, rect);
  // Each column of the group draws the whole title, centred over the band, but clipped to its own
  // cell; the pieces join into one text. The restore keeps this clip from cutting the cells
  // painted afterwards.
  p.save();
  p.setClipRect(rect, Qt::IntersectClip);
  DessinerTitreGras(p, zone, g.Titre);
  p.restore();
  // The whole band is returned, not the cell, so that the caller can place something against the
  // group's left edge.
  return zone;
}

// Remembers one teacher and row with the outcome, failure included, so painting a row of many
// columns calculates once. The memory does not notice changed data: Oublier must be called after a
// change, as the frame's Actualiser does.
bool TSuiviParLigneCFA::Suivre(uint32_t professeur, int32_t ligne) {
  if (professeur == professeur_ && ligne == ligne_) return reussi_;
  professeur_ = professeur;
  ligne_ = ligne;
  // The calculation is given no teacher, so the current resource is brought up to date before it
  // runs.
  MettreAJourRessourceCouranteSiNecessaire();
  reussi_ = CalculerSuiviHebdomadaireCFA(true);
  return reussi_;
}

// Shares the panel's spare width equally between name and first name. Nothing is done if either
// column is absent, and both keep the declared width when no room is left.
void ElargirColonnesNomsCFA(TQLSkinListe& liste, int32_t largeurTitre, int32_t largeurDeclaree, int32_t retrait) {
  const QString nom = IdentifiantCFA(CP_Nom), prenom = IdentifiantCFA(CP_Prenom);
  if (liste.IndiceColonne(nom) < 0 || liste.IndiceColonne(prenom) < 0) return;
  // From the declared widths each time, so that a narrower panel narrows them again.
  liste.SetLargeurColonneNommee(nom, largeurDeclaree);
  liste.SetLargeurColonneNommee(prenom, largeurDeclaree);
  // The total is measured after both columns went back to their declared width. With a panel of
  // 800, columns totalling 600 and no retrait, each name gains 100; with 900 to spare, half is 450
  // and is held to 350.
  const int32_t moitie = std::min((largeurTitre - liste.LargeurTotale()) / 2, 350) - retrait;
  if (moitie <= 0) return;
  liste.SetLargeurColonneNommee(nom, largeurDeclaree + moitie);
  liste.SetLargeurColonneNommee(prenom, largeurDeclaree + moitie);
}

void ElargirColonnesDureesCFA(TQLSkinListe& liste) {
  // No figure of a year passes 9999 hours, a year having fewer: the widest
  // a duration column can be asked to show, in the list's own font.
  const QFontMetricsF mesure(liste.Liste()->font());
  // Measures -9999.99 hours, minus sign included, since gaps and remaining hours may be negative;
  // the cell's margins are added on both sides.
  const int32_t largeur = int32_t(std::ceil(mesure.horizontalAdvance(Q(FormaterDureeCFA(-999999, false))))) +
                          2 * MargeCelluleCFA + 1;
  // Columns are only widened, so one already wider than needed keeps its width.
  for (int32_t n = 0; n < liste.NombreColonnes(); ++n) {
    auto* c = dynamic_cast<TInfoColonneVTListeRessource*>(liste.Liste()->Colonne(n));
    if (c && ColonneDureeCFA(uint8_t(c->NumeroColonne)) && liste.LargeurColonne(n) < largeur)
      liste.SetLargeurColonneNommee(liste.IdentifiantColonne(n), largeur);
  }
}

// ---- The frame ---------------------------------------------------------------------------------

TFicheListeProfesseursCFA::TFicheListeProfesseursCFA(QWidget* parent, TAffichageCFA affichage)
    : TFicheListeProfesseur(parent, false), affichage_(affichage) {
  setObjectName("TFicheListeProfesseursCFA");
  titre_->setObjectName("PanelTitreProfesseursCFA");
  liste_->setObjectName("ListeProfesseursCFA");
  liste_->Liste()->SetDefaultRowHeight(16);
  titre_->SetHintIcone(Q(EcrListeProfesseurCFATitre));
  // The button opens the choice of the recap's optional columns, which the other displays have no
  // use for.
  titre_->SetBoutonConfiguration(affichage_ == TAffichageCFA::Recapitulatif);
  titre_->OnConfigurationClick = [this](QObject*) { OuvrirParametres(); };
  // A child of the viewport shares the coordinates of the painted cells, so a title's rectangle
  // can place it directly. It stays hidden until the base's title is painted.
  boutonBase_ = new QToolButton(liste_->Liste()->viewport());
  boutonBase_->setObjectName("BtnPopup1");
  boutonBase_->setArrowType(Qt::DownArrow);
  boutonBase_->setAutoRaise(true);
  boutonBase_->hide();
  connect(boutonBase_, &QToolButton::clicked, this,
          [this] { OuvrirMenuBase(boutonBase_->mapToGlobal(QPoint(0, boutonBase_->height()))); });
  // The title is set before the relation table is tested, so the list has its caption even when
  // there is no table to count teachers from.
  liste_->SurAfficherInfos = [this](TQLSkinListe*) {
    const TChaineRessource& titre = affichage_ == TAffichageCFA::BaseStatutaire ? EcrListeProfesseurCFATitreBaseStatutaire
                                    : affichage_ == TAffichageCFA::Recapitulatif ? EcrListeProfesseurCFATitreRecapAnnuel
                                                                                : ProfCFA_Enseignants;
    titre_->SetCaption(Q(titre));
    if (!XiRelationRessources) return;
    AfficherCompteExtraction(*liste_, TypeGenreRessource::Professeur);
  };
  BrancherHints<TInfoColonneProfCFA>(liste_, [this](auto* s, auto& c, uint32_t colonne, uint32_t ligne) {
    return HintCellule(s, colonne, ligne, [&c, ligne] { return c.Texte(int32_t(ligne)); });
  });
  // The handler already in place is copied and called first; replacing it outright would lose the
  // behaviour the parent list gave to the mouse.
  auto relache = liste_->OnMouseUp;
  liste_->OnMouseUp = [this, relache](TQLSkinListe* s, QMouseEvent* e) {
    if (relache) relache(s, e);
    RelacherSourisCFA(e);
  };
  auto deplace = liste_->OnMouseMove;
  liste_->OnMouseMove = [this, deplace](TQLSkinListe* s, QMouseEvent* e) {
    if (deplace) deplace(s, e);
    DeplacerSourisCFA(e);
  };
}

// Depends on the user's chosen base as well as on the display, so the answer may change during the
// frame's life; it is asked again for each cell and edit.
bool TFicheListeProfesseursCFA::QuotitesCalculees() const {
  return QuotitesCalculeesCFA(affichage_, ParametresUtilisateur().AffichageCFA());
}

// The display, the right to consult the teachers' occupation and the recap preferences decide
// together which columns exist, so a change in any of them shows once the columns are declared
// again.
void TFicheListeProfesseursCFA::DeclarerColonnes() {
  const bool actualisee = QuotitesCalculees();
  for (uint8_t n : ColonnesProfesseursCFA(affichage_, DroitConsulterOccupationEnseignants(),
                                          ParametresUtilisateur().ColonnesRecapitulatifAnnuelCFA()))
    liste_->AjouterInfoColonne(new TInfoColonneProfCFA(this, HintColonneCFA(n, actualisee), n));
}

void TFicheListeProfesseursCFA::Activer() {
  // The columns may change place or disappear; the painting of the base's title brings the button
  // back where it belongs.
  boutonBase_->hide();
  // The edit chain goes from the name to the civility, or to the first
  // name in the recap, which has no civility.
  ActiverAvecCreation(false, DroitSupprimerEnseignants(),
                      {IdentifiantCFA(CP_Nom),
                       IdentifiantCFA(affichage_ == TAffichageCFA::Recapitulatif ? CP_Prenom : CP_Civilite)});
  // Durations come first: the names then share what is left, and the reverse order could push the
  // total past the panel's width.
  ElargirColonnesDureesCFA(*liste_);
  ElargirColonnesNomsCFA(*liste_, titre_->width(), 92);
}

// Passes true to the parent whatever the caller asked for.
void TFicheListeProfesseursCFA::InitialiserColonnes(bool) { TFicheListeProfesseur::InitialiserColonnes(true); }

void TFicheListeProfesseursCFA::Actualiser(bool actualiserFiche) {
  // Forgotten before the parent refreshes, so that a cell painted during the refresh calculates
  // anew and does not reuse old figures.
  suivi_.Oublier();
  TFicheListeProfesseur::Actualiser(actualiserFiche);
  liste_->Liste()->viewport()->update();
}

void TFicheListeProfesseursCFA::resizeEvent(QResizeEvent* e) {
  TFicheListeProfesseur::resizeEvent(e);
  ElargirColonnesDureesCFA(*liste_);
  // Beside the weekly follow-up sheet the names keep their width.
  if (affichage_ != TAffichageCFA::Suivi) ElargirColonnesNomsCFA(*liste_, titre_->width(), 92);
}

// The side follows the title's height between 8 and 16 pixels, centred vertically: a height of 20
// gives 16 set 2 pixels down, a height of 12 gives 10 set 1 down.
void TFicheListeProfesseursCFA::PlacerBoutonBase(const QRect& zone) {
  const int32_t cote = std::max(8, std::min(zone.height() - 2, 16));
  const QRect place(zone.left() + 1, zone.top() + (zone.height() - cote) / 2, cote, cote);
  // Placed again only when it moved: placing a child while the list paints
  // asks the list to paint again.
  if (boutonBase_->isVisible() && boutonBase_->geometry() == place) return;
  boutonBase_->setGeometry(place);
  boutonBase_->show();
}

void TFicheListeProfesseursCFA::OuvrirMenuBase(const QPoint& global) {
  QMenu menu(this);
  menu.setObjectName("MenuBaseCFA");
  const bool actuelle = ParametresUtilisateur().AffichageCFA();
  QAction* statutaire = menu.addAction(Q(ProfCFA_BaseStatutaire));
  QAction* actualisee = menu.addAction(Q(EcrProfesseurBaseAnnuelleActualisee));
  statutaire->setCheckable(true);
  actualisee->setCheckable(true);
  (actuelle ? actualisee : statutaire)->setChecked(true);
  QAction* choix = menu.exec(global);
  // A menu closed without a choice returns null and leaves the base as it is.
  if (choix) ChoisirBase(choix == actualisee);
}

// The preference is stored before the list is rebuilt, because hints, cells and edits all read it
// through QuotitesCalculees. Choosing the base already shown does nothing, which spares the
// rebuild.
void TFicheListeProfesseursCFA::ChoisirBase(bool actualisee) {
  if (ParametresUtilisateur().AffichageCFA() == actualisee) return;
  ParametresUtilisateur().DefinirAffichageCFA(actualisee);
  SignalerModificationBase();
  Activer();
  Actualiser(false);
}

void TFicheListeProfesseursCFA::OuvrirParametres() {
  {
    // The inner block destroys the sheet before the list is activated again.
    TFicheParamRecapitulatifAnnuelCFA fiche(window());
    fiche.exec();
  }
  Activer();
  Actualiser(false);
}

// Opens the teacher's courses of one rubric. The rubric is looked up as a subfamily of the CFA
// subject family; if the family, the subfamily or the teacher is 0, nothing opens.
void TFicheListeProfesseursCFA::AfficherCoursRubrique(const char* rubrique, uint32_t professeur) {
  const uint32_t famille = NumeroFamilleParNomEtGenre(TypeChaineCourte30::De(NomFamilleCFA), GF_Matieres);
  const uint32_t sousFamille = famille ? NumeroSousFamilleDeNom(TypeChaineCourte30::De(rubrique), famille) : 0;
  if (!sousFamille || !professeur) return;
  // The recap counts the whole year; the other displays the user's period.
  const TypeDomaineHebdomadaire semaines = affichage_ == TAffichageCFA::Recapitulatif
                                               ? TypeDomaineHebdomadaire::Plage(1, 52)
                                               : OptionsOccupationUtilisateur().periode;
  AfficherDetailCours(sousFamille, semaines, professeur, window());
}

void TFicheListeProfesseursCFA::RelacherSourisCFA(QMouseEvent* e) {
  if (!e || e->button() != Qt::LeftButton) return;
  TKvdStringList* l = liste_->Liste();
  const QPoint p = e->position().toPoint();
  int32_t colonne = -1, ligne = -1;
  l->PointVersCellule(p.x(), p.y(), colonne, ligne);
  if (colonne < 0 || colonne >= l->NombreColonnes()) return;
  // The base's title opens its menu under the second title row.
  if (ligne == 0) {
    // Places 2 to 5 are the columns under the base's title, so a click anywhere on it works like
    // its button. The menu's corner is the top left of cell (2, 1), where the first title row
    // ends.
    if (affichage_ == TAffichageCFA::Recapitulatif && colonne >= 2 && colonne <= 5) {
      const QRect r = l->RectangleCellule(2, 1);
      OuvrirMenuBase(l->viewport()->mapToGlobal(r.topLeft()));
    }
    return;
  }
  if (ligne < l->FixedRows() || affichage_ == TAffichageCFA::Suivi) return;
  auto* c = dynamic_cast<TInfoColonneVTListeRessource*>(l->ColonneALaPosition(colonne));
  const char* rubrique = c ? RubriqueDeColonneCFA(c->NumeroColonne) : nullptr;
  if (!rubrique || !PositionnerLigne(ligne - l->FixedRows() + 1)) return;
  AfficherCoursRubrique(rubrique, RessourceLigneListe());
}

// Shows the hand over the cells whose click opens the course detail, so its tests must follow
// those of RelacherSourisCFA. The arrow is set again elsewhere because a cursor stays on the
// viewport until replaced.
void TFicheListeProfesseursCFA::DeplacerSourisCFA(QMouseEvent* e) {
  if (!e || affichage_ == TAffichageCFA::Suivi) return;
  TKvdStringList* l = liste_->Liste();
  const QPoint p = e->position().toPoint();
  int32_t colonne = -1, ligne = -1;
  l->PointVersCellule(p.x(), p.y(), colonne, ligne);
  auto* c = colonne >= 0 ? dynamic_cast<TInfoColonneVTListeRessource*>(l->ColonneALaPosition(colonne)) : nullptr;
  const bool main = c && ligne >= l->FixedRows() && RubriqueDeColonneCFA(c->NumeroColonne);
  l->viewport()->setCursor(main ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// ---- Preferences -------------------------------------------------------------------------------

QGroupBox* OuvrirPreferencesCFA(TQLSkinFormArrondie& fiche, const char* nom, const QString& titre,
                                const QString& preferences) {
  PreparerFicheDialogue(fiche, nom);
  fiche.setWindowTitle(titre);
  fiche.SetCaption(titre);
  // This layout belongs to the client area and is found again by FermerPreferencesCFA through the
  // options box's parent.
  auto* colonne = new QVBoxLayout(fiche.Client());
  auto* options = new QGroupBox(preferences, fiche.Client());
  options->setObjectName("GB_Options");
  colonne->addWidget(options);
  return options;
}

void FermerPreferencesCFA(TQLSkinFormArrondie& fiche, QGroupBox* options, const QString& fermer) {
  TQLbsSkinButton* bouton = nullptr;
  // The cast holds only for a sheet begun with OuvrirPreferencesCFA, which gives the client area a
  // vertical layout.
  auto* colonne = static_cast<QVBoxLayout*>(options->parentWidget()->layout());
  // The row of buttons fills the pointer, so it must be built before the connection below uses it.
  colonne->addLayout(LigneBoutonsSkinnes(fiche.Client(), {{bouton, fermer, "BtnFermer"}}));
  QObject::connect(bouton, &QAbstractButton::clicked, &fiche, [&fiche] { fiche.done(2); });
}

TFicheParamRecapitulatifAnnuelCFA::TFicheParamRecapitulatifAnnuelCFA(QWidget* parent)
    : TQLSkinFormArrondie(parent, QString(), ServicesApplicationToolkit().GetSkinData(1)) {
  QGroupBox* options = OuvrirPreferencesCFA(*this, "FicheParamRecapitulatifAnnuelCFA", Q(EcrListeProfesseurCFATitre),
                                            Q(ProfCFA_Preferences));
  auto* dans = new QVBoxLayout(options);
  // The order is shared with the object names below, with cases_ and with the indices in Case; a
  // new option must take the same place in all of them.
  const std::pair<uint32_t, const TChaineRessource*> cases[] = {
      {OptionRecapHSS, &ProfCFA_CocheHSS}, {OptionRecapHSA, &ProfCFA_CocheHSA}, {OptionRecapHC, &ProfCFA_CocheHC}};
  const char* noms[] = {"CheckBoxHSS", "CheckBoxHSA", "CheckBoxHC"};
  for (int i = 0; i < 3; ++i) {
    const uint32_t bit = cases[i].first;
    cases_[i] = new QCheckBox(Q(*cases[i].second), options);
    cases_[i]->setObjectName(noms[i]);
    cases_[i]->setChecked((ParametresUtilisateur().ColonnesRecapitulatifAnnuelCFA() & bit) != 0);
    dans->addWidget(cases_[i]);
    // The bit is captured by value, as the table it comes from ends with the constructor.
    // Listening to clicked, which setChecked does not emit, means that only the user's action
    // writes the preference.
    connect(cases_[i], &QCheckBox::clicked, this, [bit](bool coche) {
      TParametresUtilisateur& p = ParametresUtilisateur();
      const uint32_t avant = p.ColonnesRecapitulatifAnnuelCFA();
      // The other options' bits are left alone: for a bit worth 2, ticking turns 5 into 7 and
      // unticking turns 7 back into 5.
      const uint32_t apres = coche ? avant | bit : avant & ~bit;
      if (apres == avant) return;
      p.DefinirColonnesRecapitulatifAnnuelCFA(apres);
      // The list follows each box at once.
      if (auto* liste = dynamic_cast<TFicheListeProfesseursCFA*>(AffichageListeCourant())) {
        // Done only when the current list is a CFA teacher list; otherwise the preference is
        // stored and nothing is redrawn.
        liste->Activer();
        liste->Actualiser(false);
      }
    });
  }
  FermerPreferencesCFA(*this, options, Q(ProfCFA_Fermer));
  resize(409, 200);
}

// Expects a single option: several bits combined, or an unknown one, give a null pointer.
QCheckBox* TFicheParamRecapitulatifAnnuelCFA::Case(uint32_t option) const {
  return option == OptionRecapHSS ? cases_[0] : option == OptionRecapHSA ? cases_[1] : option == OptionRecapHC ? cases_[2] : nullptr;
}

// Registers how the frame is made: the display's name is turned into the mode once, at creation,
// and the new frame is a child of the parent given.
void InstallerListeProfesseursCFA() {
  EnregistrerCadre("TFicheListeProfesseursCFA", [](QWidget* parent, TAffichage& affichage) -> QWidget* {
    return new TFicheListeProfesseursCFA(parent, AffichageCFADeNom(affichage.Nom()));
  });
}

}  // namespace vt
