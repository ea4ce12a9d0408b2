/*
 * Draws, edits and registers the teacher list, which appears either as the full list or, when
 * presence_ is set, as a shorter list with a band of weeks on each row. The columns hold no data:
 * the list makes a row's teacher current, then the column reads that record to draw it, give its
 * text or hand an entry to a service function. The creation line fills a shared record being
 * entered, which the frame sends as a whole once the line is finished. Presence bands are widgets
 * borrowed from a common pool, so whatever moves or rebuilds the cells has to give them back
 * first. The registration function at the end connects the frame, the tab and several ports used
 * by other screens.
 */
#include "screens/resources/lists/ListeProfesseur.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "data/civilites/SupCivilite.h"
#include "data/commun/GenresListes.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "data/visibilite/SupVisibiliteRessource.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "data/commun/PortsTables.h"
#include "domain/fiche/FicheCours.h"
#include "domain/occupation/TauxOccupation.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/planning/plannings/DomainesDePresence.h"
#include "screens/resources/ListesRessources.h"
#include "screens/resources/lists/CompteExtraction.h"
#include "screens/resources/rules/CellulesRessources.h"
#include "screens/courses/rules/MarquesDiagnostic.h"
#include "screens/resources/sheets/DiplomesPreferentiels.h"
#include "screens/selection/ChoixFamille.h"
#include "screens/selection/ChoixProprietaire.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/Selecteurs.h"
#include "screens/selection/rules/LignesDeLaFiche.h"
#include "screens/resources/commands/CommandesRessources.h"
#include "screens/resources/lists/OngletProfesseurs.h"
#include "services/impl/ServiceRessource.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/logic/LogiqueRubriques.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/lists/tabs/OngletsPrincipaux.h"
#include "ui/toolkit/forms/SaisieDuree.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"

namespace vt {

// The macro's first argument serves as the constant's name in the code below. A key holding
// characters such as a hyphen or an equals sign cannot be a C++ name, so such texts are declared
// by hand with a separate key string.
VT_TEXTE(EcrListeProfesseurCliquez, "Cliquez ici pour créer un nouvel enseignant")
VT_TEXTE(SupConstEnseignantMin, "enseignant")
VT_TEXTE(EcrProfesseurHintMdP, "Mot de passe de l'enseignant")
VT_TEXTE(EcrProfesseurHintFamilleRessource, "Famille de l'enseignant")
VT_TEXTE(EcrProfesseurHintMH, "Maximum d'heures par jour")
VT_TEXTE(EcrProfesseurHintMHH, "Maximum d'heures par semaine")
VT_TEXTE(EcrProfesseurHintQuotite3, "Apport de l'enseignant")
VT_TEXTE(EcrListeProfesseurHintProprietaire, "Propriétaire de l'enseignant")
VT_TEXTE(EcrListeProfesseurHintMatiere, "Matières de l'enseignant")
VT_TEXTE(EcrProfesseurHintColProfVisible, "Enseignant visible")
VT_TEXTE(EcrProfesseurHintColProfPublie, "Enseignant publié")
VT_TEXTE(EcrListeProfesseurDiplome, "Diplômes préférentiels")
VT_TEXTE(EcrProfesseurHintColProfSMS, "Reçoit les SMS")
VT_TEXTE(SupConstSemainesDePresenceAnnuelle, "Semaines de présence")
VT_TEXTE(EcrProfesseurHintOcc1, "Occupation annuelle")
inline const TChaineRessource ListeProf_HintOccSemaine{"EcrProfesseurHintOcc1-2", "Occupation hebdomadaire"};
VT_TEXTE(EcrProfesseurDansAnnee, "dans l'année")
VT_TEXTE(EcrProfesseurDansSemaine, "dans la semaine")
VT_TEXTE(EcrProfesseurHintPond, "Pondération : occupation pondérée moins occupation")
VT_TEXTE(EcrProfesseurHintTotal, "Occupation pondérée")
VT_TEXTE(EcrProfesseurHintEcart1, "Ecart annuel entre l'occupation pondérée et l'apport")
VT_TEXTE(EcrProfesseurHintEcart2, "Ecart sur l'année entre l'occupation pondérée et l'apport hebdomadaire")
inline const TChaineRessource ListeProf_T2Conventionnel{"SupConstT2_conventionnel_=_t1_*_coeff._du_statut15",
                                                        "T2 conventionnel = T1 * coeff. du statut"};
VT_TEXTE(EcrListeProfesseurHintProfilUtilisation, "Profil d'utilisation du propriétaire")
VT_TEXTE(EcrProfesseurHintOcc2, "Occupation sur la période")
inline const TChaineRessource ListeProf_Civilites{"SupConstCivilités2", "Civilités"};
inline const TChaineRessource ListeProf_HintCivilite{"SupConstCivilité2", "Civilité"};
inline const TChaineRessource ListeProf_Titre{"SupConstEnseignants1", "Enseignants"};
inline const TChaineRessource ListeProf_TitrePresence{"SupConstSemaines_de_présence4", "Semaines de présence"};
inline const TChaineRessource ListeProf_Nouveau{"SupConstNouveau1", "Nouveau"};
inline const TChaineRessource ListeProf_NombreJoursPresence{"SupConstNombre_de_jours_de_présence6",
                                                            "Nombre de jours de présence"};

namespace {


// The text identifier is the only link between a column number and the list's own columns. The
// constructor, the edit right, the edit order and the visibility calls all build it here, so they
// keep matching if its form changes.
QString IdentifiantColonneProf(uint8_t numero) { return IdentifiantColonneDeLaSorte(SorteListeProfesseurs, numero); }

// Ranks run from 1 to the count inclusive, and a rank that yields 0 is left out. The result can
// therefore be shorter than the table, and a position in it is not a rank. Without a table it is
// empty.
std::vector<uint32_t> ToutesLesCivilites() {
  std::vector<uint32_t> r;
  if (!XiCivilite) return r;
  for (uint32_t rang = 1; rang <= XiNombre(XiCivilite); ++rang)
    if (const uint32_t n = XiArticleDeRang(XiCivilite, rang, 1)) r.push_back(n);
  return r;
}

// The base counts the teachers' services over the year (else by the week).
bool ServicesAnnuels() { return PortsTables().ApportEnAnnuel && PortsTables().ApportEnAnnuel(); }

// The occupation of a teacher over the year or the user's period, in the
// user's form: a rate, the time over the available time, or the time alone.
QString TexteOccupationProfesseur(uint32_t professeur, const TypeRessourceXi& r, bool annee) {
  // The options are read on each call, so a change of the user's period or form shows at the next
  // drawing without anything to invalidate.
  const TypeOptionsOccupation options = OptionsOccupationUtilisateur();
  const bool annuel = ServicesAnnuels();
  // total1 holds the figure in the base's own mode and total2 the other one. In an annual base the
  // year reads total1 and the period total2; in a weekly base the year reads total2 and the period
  // total1.
  const int64_t volume = (annee == annuel) ? r.total1 : r.total2;
  const uint8_t forme = ParametresUtilisateur().ModeTauxOccupation();
  // The user's form and the mode of TexteTauxOccupation are numbered differently: form 0 becomes
  // mode 1, form 2 stays 2, and the rest, form 1 included, becomes 0.
  const int mode = forme == 0 ? 1 : forme == 2 ? 2 : 0;
  return Q(TexteTauxOccupation(professeur, volume, annee ? DomainePlein : options.periode, mode, "", false, false,
                               options));
}

// The hint is a title line followed by the explanation of the rate. The period is tested first
// because its title is the same in both kinds of base; only the year's title depends on whether
// services are annual or weekly.
std::string TexteHintOccupation(bool annee) {
  const TypeOptionsOccupation options = OptionsOccupationUtilisateur();
  const TChaineRessource& titre = !annee ? EcrProfesseurHintOcc2 : ServicesAnnuels() ? EcrProfesseurHintOcc1
                                                                                      : ListeProf_HintOccSemaine;
  return titre.Texte() + "\n" +
         TexteHintTauxOccupation(ParametresUtilisateur().ModeTauxOccupation() != 2, options.coursNonPlaces, options);
}

// Zero and negative values mean no limit to show, so the cell stays empty rather than displaying
// 0.
QString NombreOuVide(int32_t valeur) { return valeur > 0 ? QString::number(valeur) : QString(); }

}  // namespace

// The single instance is created on the first call and shared by all callers. Its functions may be
// left unset, which is why each use in this code tests the port before calling it.
TPortsSuiviCFAProfesseurs& PortsSuiviCFAProfesseurs() {
  static TPortsSuiviCFAProfesseurs ports;
  return ports;
}

// ---- Columns ---------------------------------------------------------------------------------

TInfoColonneVTListeProfesseur::TInfoColonneVTListeProfesseur(TFicheListeProfesseur* fiche, bool modifiable,
                                                             const QString& hint, int32_t largeur, uint8_t numero)
    : TInfoColonneVTListeRessource(TypeChaineCourte30::De(IdentifiantColonneProf(numero).toStdString()), largeur, hint, numero,
                                   fiche) {
  ModifiableParColonne = modifiable;
}

// Works on the current row's teacher, so the row must be positioned before the call. Drawing and
// hints share this text, which keeps a truncated cell and its hint in agreement. Columns drawn as
// pictures or widgets fall to the default and give an empty string.
QString TInfoColonneVTListeProfesseur::TexteCellule() const {
  const TypeRessourceXi r = LireRessourceLigneListe();
  switch (NumeroColonne) {
    case CP_Civilite: {
      std::string t;
      NomCivilite(r.prof.civilite, t);
      return Q(t);
    }
    case CP_Code: return Q(r.code.Texte());
    case CP_Nom: return Q(r.nom.Texte());
    case CP_Prenom: return Q(r.prenom.Texte());
    case CP_Email: return Q(r.email.Texte());
    case CP_Famille: return TexteFamilleAfficheeListes(GF_Professeurs);
    // A maximum of 0 stands for none and leaves the cell empty; otherwise the stored value is
    // doubled to reach the unit LibelleHeure takes.
    case CP_MHJ: return r.maxHeuresJour ? Q(LibelleHeure(2 * r.maxHeuresJour)) : QString();
    case CP_MHH: return r.maxHeuresHebdo ? Q(LibelleHeure(2 * r.maxHeuresHebdo)) : QString();
    // Hundredths of an hour become minutes: 1850 gives 1850 * 60 / 100 = 1110 minutes, that is 18
    // h 30. ModifierQuotite applies the inverse, so the two conversions must change together.
    case CP_Apport: return r.prof.quotiteService > 0 ? TexteDureeSaisie(r.prof.quotiteService * 60 / 100) : QString();
    // The password never shows in clear: a mask of its length.
    case CP_MotDePasse: return QString(int(r.motDePasse.Texte().size()), QChar(0x25CF));
    case CP_Proprietaire: return Q(r.proprietaire.EnChaine());
    case CP_Identifiant: return Q(r.identifiant.Texte());
    case CP_JoursParAn: return NombreOuVide(r.joursParAnMaximum);
    case CP_JoursParSemaine: return NombreOuVide(r.joursParSemaineMaximum);
    case CP_DemiJoursParSemaine: return NombreOuVide(r.demiJoursParSemaineMaximum);
    case CP_Diplomes: return Q(LibellesDiplomesProfesseur(RessourceLigneListe()));
    case CP_T1Periode:
    case CP_T2ThPeriode:
    case CP_T2ThRealisePeriode:
    case CP_T3RealisePeriode: {
      // The port receives the column's offset from CP_T1Periode, 0 for that column itself. The
      // numbering of these four columns is thus part of the exchange with the port: renumbering
      // them changes which figure is asked for.
      const auto& heures = PortsSuiviCFAProfesseurs().Heures;
      return heures ? Q(heures(RessourceLigneListe(), uint8_t(NumeroColonne - CP_T1Periode))) : QString();
    }
    case CP_OccAnnuel: return TexteOccupationProfesseur(RessourceLigneListe(), r, true);
    // The weighted figures, as the teacher's record keeps them.
    case CP_Ponderation: return Q(TexteEcartServiceCourant(false, LibelleHeure_RS_Separateur.Texte()));
    case CP_OccPonderee: return Q(TexteServiceEffectueCourant(false, LibelleHeure_RS_Separateur.Texte()));
    case CP_EcartAnnuel: {
      const double ecart = EcartAnnuel();
      // A gap of zero is blank only when the teacher has no occupation either. With some
      // occupation, a zero gap is a real result and is written out.
      if (ecart == 0 && r.total1 == 0) return {};
      // The gap is in hundredths of an hour, each worth 36 seconds: 150 gives 5400 seconds, or 1 h
      // 30. Rounding comes last, so fractions of a hundredth still count.
      return Q(SecondesVersTexte(std::llround(ecart * 36), false, LibelleHeure_RS_Separateur.Texte()));
    }
    case CP_OccPeriode: return TexteOccupationProfesseur(RessourceLigneListe(), r, false);
    case CP_NbJoursPresent: return Q(TexteNombreJoursDePresence());
    // The user group of the teacher's owner in the profile in force.
    case CP_Profil: return Q(NomGroupeUtilisateurDeLogin(r.proprietaire.NomProtege(), NumeroProfilCourant()));
    default: return {};
  }
}

// Static, because the hint code asks for it without a column at hand. It depends only on the
// current teacher and gives 0 when the row has none.
double TInfoColonneVTListeProfesseur::EcartAnnuel() {
  return RessourceLigneListe() ? HeuresSupplementairesCourantes() : 0.0;
}

// The record is read once for the flags drawn as pictures. The computed columns do not use that
// copy: they refresh the teacher first, then go through TexteCellule, which reads the record again
// and so sees the refreshed figures.
void TInfoColonneVTListeProfesseur::DessinerCellule(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState etat) {
  const TypeRessourceXi r = LireRessourceLigneListe();
  QPainter* p = Peintre();
  if (!p) return;
  switch (NumeroColonne) {
    case CP_Code: DessinerCode(rect, etat); return;
    case CP_Presents:
      // Band 0 belongs to the title, so the first visible row takes band 1. With row 12 at the
      // top, row 14 gets 14 - 12 + 1 = band 3. Numbering from the top keeps the pool as small as
      // the visible height.
      if (Liste) static_cast<TFicheListeProfesseur*>(Fiche)->PlacerBandePresence(aRow - Liste->LigneHaut() + 1,
                                                                                 RessourceLigneListe(), rect);
      return;
    case CP_Matiere: DessinerMatieresEnseignant(RessourceLigneListe(), *p, rect.adjusted(3, 0, -2, 0)); return;
    case CP_Visible: DessinerOeil(rect, RessourceVisible(RessourceLigneListe())); return;
    case CP_Publiable: DessinerPubliable(rect, r.estPublie != 0); return;
    case CP_SMS: DessinerCoche(rect, r.avecReceptionSMS != 0); return;
    case CP_T1Periode:
    case CP_T2ThPeriode:
    case CP_T2ThRealisePeriode:
    case CP_T3RealisePeriode: DessinerTexteRessource(rect, etat, TexteCellule(), Qt::AlignRight); return;
    case CP_OccAnnuel:
    case CP_OccPeriode:
    case CP_Ponderation:
    case CP_OccPonderee:
      // The values are worked out when the row shows, if stale.
      MettreAJourRessourceCouranteSiNecessaire();
      DessinerTexteRessource(rect, etat, TexteCellule(), Qt::AlignRight);
      return;
    case CP_EcartAnnuel: {
      MettreAJourRessourceCouranteSiNecessaire();
      // Tested after the refresh, like the text, so that the colour and the figure come from the
      // same state. Only a positive gap is red; zero and a deficit keep the normal colour.
      const bool rouge = EcartAnnuel() > 0;
      DessinerTexteCouleur(rect, etat, true, Qt::AlignRight, TexteCellule(), rouge, clRouge);
      return;
    }
    case CP_MHJ:
    case CP_MHH:
    case CP_Apport:
    case CP_NbJoursPresent:
    case CP_JoursParAn:
    case CP_JoursParSemaine:
    case CP_DemiJoursParSemaine: DessinerTexteRessource(rect, etat, TexteCellule(), Qt::AlignRight); return;
    default: DessinerTexteRessource(rect, etat, TexteCellule()); return;
  }
}

void TInfoColonneVTListeProfesseur::DessinerTitre(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  QPainter* p = Peintre();
  if (!p || !Liste) return;
  // The presence column: its title over the months of the weeks below.
  if (NumeroColonne == CP_Presents) {
    // The presence column uses two title rows for two things: row 0 carries the caption, and row 1
    // the band of index 0, placed with teacher 0 since it belongs to nobody.
    if (aRow == 0) DessinerTitreColonne(rect);
    else if (aRow == 1) static_cast<TFicheListeProfesseur*>(Fiche)->PlacerBandePresence(0, 0, rect);
    return;
  }
  // The title spreads over the title rows: only the last one draws it, and
  // the first only when none lies below it.
  const int32_t derniere = DerniereLigneDeTitre(*Liste);
  // With two title rows the last is 1: row 0 returns because 1 > 0, and row 1 draws. With a single
  // row the last is 0, and row 0 draws.
  if (aRow != 0 ? aRow != derniere : derniere > 0) return;
  if (NumeroColonne == CP_Famille) {
    DessinerTitreFamilleAvecBouton(rect, GF_Professeurs);
    return;
  }
  if (NumeroColonne == CP_Visible) {
    DessinerTitreOeil(0, rect);
    return;
  }
  if (NumeroColonne == CP_OccAnnuel || NumeroColonne == CP_OccPeriode) {
    auto* fiche = static_cast<TFicheListeProfesseur*>(Fiche);
    // The button is placed first because PlacerBoutonTitre returns the rectangle in which the
    // title is then drawn.
    DessinerTitreColonne(fiche->PlacerBoutonTitre(NumeroColonne == CP_OccAnnuel ? TBoutonTitre::OccupationAnnuelle
                                                                                 : TBoutonTitre::OccupationPeriode,
                                                  rect));
    return;
  }
  DessinerTitreColonne(rect);
}

// Only the three columns accepted on the creation line are drawn, from the record being entered
// and not from a row of the table. It is the same record that the edits fill and TerminerCreation
// sends.
void TInfoColonneVTListeProfesseur::DessinerLigneCreation(int32_t, int32_t, const QRect& rect, TListKvdDrawState) {
  QPainter* p = Peintre();
  if (!p || !EnCreation()) return;
  const TypeRessourceXi& e = RessourceEnSaisie();
  if (NumeroColonne == CP_Nom) DessinerNomLigneCreation(rect);
  else if (NumeroColonne == CP_Prenom) DessinerTexteAvecMarges(*p, rect, Q(e.prenom.Texte()), 3, 2);
  else if (NumeroColonne == CP_Code) DessinerTexteAvecMarges(*p, rect, Q(e.code.Texte()), 3, 2);
}

// Each branch settles in m what the walk over the rows does next: Continuer says whether it goes
// on, Avancer whether the edit moves on. A column without an entry of its own stops the walk, so a
// multiple edit does not run through rows where nothing can happen.
void TInfoColonneVTListeProfesseur::ModifierCellule(TInfoModificationCellule& m) {
  switch (NumeroColonne) {
    case CP_Civilite: ModifierCivilite(m); break;
    case CP_Code: ModifierCode(m); break;
    case CP_Nom: ModifierNom(m); break;
    case CP_Prenom: ModifierPrenom(m); break;
    case CP_Email: ModifierEmail(m); break;
    case CP_Famille: ModifierFamille(m); break;
    case CP_MHJ: ModifierMaxHeures(m, true); break;
    case CP_MHH: ModifierMaxHeures(m, false); break;
    case CP_Apport: ModifierQuotite(m); break;
    case CP_MotDePasse: ModifierMotDePasse(m); break;
    case CP_Proprietaire: ModifierProprietaire(m); break;
    case CP_Visible: BasculerVisibilite(m); break;
    case CP_Publiable: BasculerPublication(m); break;
    case CP_JoursParAn:
    case CP_JoursParSemaine:
    case CP_DemiJoursParSemaine: ModifierMaxJours(m); break;
    case CP_Diplomes: ModifierDiplomesPreferentiels(m); break;
    case CP_Matiere: ModifierMatieres(m); break;
    case CP_T1Periode:
    case CP_T2ThRealisePeriode:
    case CP_T3RealisePeriode: ModifierHeuresPeriodeCFA(m); break;
    case CP_SMS: BasculerReceptionSMS(m); break;
    default: m.Continuer = false; break;
  }
}

void TInfoColonneVTListeProfesseur::ModifierCivilite(TInfoModificationCellule& m) {
  if (EnCreation()) return;
  if (RefuserSiProtegee(m)) return;
  const std::vector<uint32_t> civilites = ToutesLesCivilites();
  TListeSelecteur l;
  l.Titre = Q(ListeProf_Civilites);
  l.Nombre = int32_t(civilites.size());
  // The callback refers to the local vector, so the selector must be used up before this method
  // returns. It is, since ChoisirDansListe delivers the chosen line before coming back.
  l.Texte = [&civilites](int32_t ligne) {
    std::string t;
    NomCivilite(civilites[size_t(ligne)], t);
    return Q(t);
  };
  l.Rectangle = CelluleEcran(Liste, Cellule(m));
  int32_t ligne = -1;
  if (!ChoisirDansListe(l, ligne)) {
    // Closed without a choice: the walk stops here rather than open the
    // civilities again over the next teacher.
    m.Continuer = false;
    return;
  }
  // The selector can succeed without a usable line, so the index is checked before it reaches the
  // vector. Such a case changes nothing and leaves the walk as it was.
  if (ligne < 0 || ligne >= int32_t(civilites.size())) return;
  if (ModifierCiviliteProfesseur(RessourceLigneListe(), civilites[size_t(ligne)])) Reussir(m, true);
}

// Serves both the creation line and existing rows. The trimmed name goes into the record being
// entered in both cases; on the creation line the work ends there, and TerminerCreation sends it
// later with the code and the name. On an existing row the service is called at once.
void TInfoColonneVTListeProfesseur::ModifierPrenom(TInfoModificationCellule& m) {
  TypeRessourceXi& e = RessourceEnSaisie();
  QString texte = Q(e.prenom.Texte());
  if (!SaisirTexte(m, texte, 30)) return;
  const std::string prenom = texte.trimmed().toStdString();
  e.prenom.Definir(prenom);
  if (EnCreation()) return;
  if (ModifierPrenomProfesseur(RessourceLigneListe(), prenom)) Reussir(m, false);
}

// The address cannot be typed while creating a teacher, since TerminerCreation sends only the
// code, the name and the first name. Surrounding spaces are removed before the service gets it.
void TInfoColonneVTListeProfesseur::ModifierEmail(TInfoModificationCellule& m) {
  if (EnCreation()) return;
  QString texte = Q(LireRessourceLigneListe().email.Texte());
  if (!SaisirTexte(m, texte, 50)) return;
  if (ModifierEmailProfesseur(RessourceLigneListe(), texte.trimmed().toStdString())) Reussir(m, false);
}

void TInfoColonneVTListeProfesseur::ModifierMotDePasse(TInfoModificationCellule& m) {
  if (EnCreation()) return;
  // The entry is masked and starts empty: the stored password never shows.
  QString texte;
  // The port may be unset; 0 is then passed, and LongueurMinimaleMotDePasse decides the minimum
  // that applies.
  const int32_t minimum = LongueurMinimaleMotDePasse(PortsServiceRessource().LongueurMotDePasse ? int32_t(PortsServiceRessource().LongueurMotDePasse()) : 0);
  const bool garde =
      SaisirDansCellule(m, [&] { return SaisirTexteMasqueDansListe(Liste, Cellule(m), texte, m.Touche, 30); });
  // The walk goes on to the next teacher only after an entry that was kept, not cancelled, and not
  // ended by a loss of focus. These flags are set before the early return below, so an abandoned
  // entry stops the walk too.
  m.Continuer = garde && (EtatSaisie() & (SaisieAnnulee | SaisieFinParPerteFocus)) == 0;
  m.Avancer = true;
  if (!garde) return;
  // The text is measured as typed: unlike the first name and the e-mail it is not trimmed, because
  // a space may belong to the password. A short one is refused with the minimum in the message,
  // and the service is not called.
  if (texte.size() < minimum) {
    AfficherInformation(FormaterAvecNombre(CellulesRes_MotDePasseMini.Texte(), minimum));
    return;
  }
  if (ModifierMotDePasseProfesseur(RessourceLigneListe(), texte.toStdString())) SignalerModificationBase();
}

void TInfoColonneVTListeProfesseur::ModifierQuotite(TInfoModificationCellule& m) {
  if (EnCreation()) return;
  if (RefuserSiProtegee(m)) return;
  // The quota is kept in hundredths of an hour, typed in hours and minutes.
  int32_t minutes = LireRessourceLigneListe().prof.quotiteService * 60 / 100;
  // Abandoning the entry stops the walk here, before anything is written. A kept entry ended by a
  // loss of focus is still written below, but does not open the next row.
  if (!SaisirDansCellule(m, [&] { return SaisirDuree(Liste, Cellule(m), minutes, 50000000, m.Touche); })) {
    m.Continuer = false;
    return;
  }
  m.Continuer = (EtatSaisie() & SaisieFinParPerteFocus) == 0;
  // Back to hundredths of an hour: 1110 minutes give 1110 * 100 / 60 = 1850. The product is taken
  // in 64 bits because it exceeds a 32-bit integer beyond 21,474,836 minutes, and the entry is
  // called with 50,000,000.
  if (ModifierQuotiteServiceProfesseur(RessourceLigneListe(), int32_t(int64_t(minutes) * 100 / 60)))
    Reussir(m, true);
}

void TInfoColonneVTListeProfesseur::ModifierMaxJours(TInfoModificationCellule& m) {
  const TypeRessourceXi r = LireRessourceLigneListe();
  // The kind and the right are checked before the creation test, so a refusal stops the walk even
  // on the creation line.
  if (r.genre != TypeGenreRessource::Professeur || !DroitModifierEnseignants()) {
    m.Continuer = false;
    return;
  }
  if (EnCreation()) return;
  // One method serves three limits. The code 0, 1 or 2 (days a year, days a week, half-days a
  // week) picks the current value, the upper bound and the service function, so the three choices
  // must keep the same order.
  const uint8_t quoi = NumeroColonne == CP_JoursParAn ? 0 : NumeroColonne == CP_JoursParSemaine ? 1 : 2;
  const int32_t avant = quoi == 0 ? r.joursParAnMaximum : quoi == 1 ? r.joursParSemaineMaximum
                                                                    : r.demiJoursParSemaineMaximum;
  QString texte = NombreOuVide(avant);
  if (!SaisirTexte(m, texte, 4)) return;
  const int32_t maximum = BorneMaxJours(quoi, TTempsVT::JoursOuvres().Nombre());
  const std::optional<uint32_t> lu = LireNombreCellule(m, texte, 0, uint32_t(maximum));
  // An unreadable number and an unchanged one both end here without a service call, so confirming
  // a cell as it stands does not mark the base as modified.
  if (!lu || int32_t(*lu) == avant) return;
  const uint32_t n = RessourceLigneListe();
  // The bound is tested first and short-circuits the call: a value above the maximum does not
  // reach the service. Refusal by the service and excess over the bound then share one message.
  const bool ok = int32_t(*lu) <= maximum &&
                  (quoi == 0   ? ModifierJoursParAnMaximumProfesseur(n, int32_t(*lu))
                   : quoi == 1 ? ModifierJoursParSemaineMaximumProfesseur(n, int32_t(*lu))
                               : ModifierDemiJoursParSemaineMaximumProfesseur(n, int32_t(*lu)));
  if (!ok) {
    AfficherInformation(FormaterAvecNombre(CellulesRes_MaxJours.Texte(), maximum),
                        CellulesRes_ModificationImpossible.Texte());
    // The edit stays on the refused cell, so the user can correct the value there.
    m.Avancer = false;
    return;
  }
  Reussir(m, true);
}

// Acts on the list's retained selection as a whole, not on the clicked row alone. That is why
// Continuer is cleared first: letting the walk go on would open the same choice again for each
// selected teacher.
void TInfoColonneVTListeProfesseur::ModifierDiplomesPreferentiels(TInfoModificationCellule& m) {
  m.Continuer = false;
  if (EnCreation() || !Fiche) return;
  ChoisirDiplomesPreferentiels(InfosListe(GenreListeProfesseurs).SelectionRetenue);
}

void TInfoColonneVTListeProfesseur::ModifierHeuresPeriodeCFA(TInfoModificationCellule& m) {
  m.Continuer = false;
  const auto& modifier = PortsSuiviCFAProfesseurs().Modifier;
  if (EnCreation() || !modifier) return;
  // The final branch stands for T3 only because ModifierCellule sends no more than these three
  // columns here. A new column routed to this method needs its own test.
  const char* rubrique = NumeroColonne == CP_T1Periode ? "T1" : NumeroColonne == CP_T2ThRealisePeriode ? "T2" : "T3";
  modifier(RessourceLigneListe(), rubrique);
  // The port may have changed the hours behind these cells, so the list is refreshed whatever it
  // did; it reports no result to test.
  if (Fiche) Fiche->Actualiser(true);
}

void TInfoColonneVTListeProfesseur::ModifierMatieres(TInfoModificationCellule& m) {
  m.Continuer = false;
  if (EnCreation() || !XiRelationRessources) return;
  // The display link of the cell's row, which Modifier positioned.
  ModifierMatieresEnseignants({XiArticleCourant(XiRelationRessources)});
  if (IAffichageListe* liste = AffichageListeCourant()) liste->Actualiser(false);
  ActualiserAffichageCourant(false, false, false, 1);
}

void TInfoColonneVTListeProfesseur::BasculerReceptionSMS(TInfoModificationCellule& m) {
  m.Continuer = false;
  if (EnCreation()) return;
  // The new state is the opposite of the stored one: a flag of 0 sends true, any other value sends
  // false. If the service refuses, neither the refresh nor the sort takes place.
  if (!ModifierReceptionSMSProfesseur(RessourceLigneListe(), LireRessourceLigneListe().avecReceptionSMS == 0)) return;
  // Refreshed, and sorted again when the list is sorted by this flag.
  Reussir(m, false);
  ApresModificationReceptionSMS();
}

// ---- The frame ---------------------------------------------------------------------------------

TFicheListeProfesseur::TFicheListeProfesseur(QWidget* parent, bool presence)
    : TFicheListeRessource(parent, GenreListeProfesseurs, TypeGenreRessource::Professeur, SorteListeProfesseurs,
                           "FicheListeProfesseur"),
      presence_(presence) {
  PreparerListeAvecCreation("PanelTitreProfesseurs", "ListeProfesseurs", ListeProf_Nouveau, EcrListeProfesseurCliquez);
  // The occupation menu of a release on a title opens at the cell's top.
  menuSousLeTitre_ = false;
  liste_->SurAfficherInfos = [this](TQLSkinListe*) { AfficherInfos(); };
  liste_->SurRequeteCreation = [](TQLSkinListe*, TListCoord) {
    return CreationPermise(DroitCreerEnseignants(), DroitNomme_CreerDesEnseignants);
  };
  // The visibility is the user's own; the centre's hours of the period only
  // show their courses: neither changes a teacher.
  liste_->SurRequeteModification = [this](TQLSkinListe* s, TListCoord c) {
    // The list numbers its displayed columns from 1 while the cell's X starts at 0, hence the + 1.
    // Going through the identifier keeps the test right after the user has moved columns.
    const QString id = s->IdentifiantColonneAffichee(c.X + 1);
    for (uint8_t n : {CP_Visible, CP_T1Periode, CP_T2ThPeriode, CP_T2ThRealisePeriode, CP_T3RealisePeriode})
      if (id == IdentifiantColonneProf(n)) return true;
    return DroitModifierEnseignants();
  };
  liste_->Liste()->SurTerminerCreation = [this](TKvdCustomAbstractList*) { return TerminerCreation(); };
  // A cell too narrow for its text shows it whole in its hint; the password never.
  BrancherHints<TInfoColonneVTListeProfesseur>(liste_, [this](auto* s, auto& c, uint32_t colonne, uint32_t ligne) {
    // Leaves before HintCellule is called, so not even the mask is offered as a hint.
    if (c.NumeroColonne == CP_MotDePasse) return QString();
    if (c.NumeroColonne != CP_EcartAnnuel) return HintCellule(s, colonne, ligne, [&c] { return c.TexteCellule(); });
    // A teacher above its due service is told why the gap is red, even
    // when the figure fits.
    bool rouge = false;
    // The colour is worked out inside the callback, at the moment the text is, since both depend
    // on the current teacher. If HintCellule does not call it, the flag stays false and no
    // explanation is added.
    const QString t = HintCellule(s, colonne, ligne, [&c, &rouge] {
      rouge = TInfoColonneVTListeProfesseur::EcartAnnuel() > 0;
      return c.TexteCellule();
    });
    if (!rouge) return t;
    return t.isEmpty() ? Q(EcrListeProfesseurHintRougeEcart) : t + " - " + Q(EcrListeProfesseurHintRougeEcart);
  });
  // A click on the family title opens the families menu.
  titre_->SetCaption(Q(presence_ ? ListeProf_TitrePresence : ListeProf_Titre));
  // The week editors sit over their cells: taken off when the cells move.
  if (presence_) {
    // The handler already in place is copied and called from the new one. Assigning without this
    // would silently drop whatever the base frame installed; the two hooks below follow the same
    // rule.
    auto haut = liste_->OnPreTopLeftChanged;
    liste_->OnPreTopLeftChanged = [this, haut](TQLSkinListe* s, TListCoord a, TListCoord n) {
      if (haut) haut(s, a, n);
      MasquerBandesPresence();
    };
    auto deplacee = liste_->OnColumnMoved;
    liste_->OnColumnMoved = [this, deplacee](TQLSkinListe* s, int32_t de, int32_t vers) {
      if (deplacee) deplacee(s, de, vers);
      MasquerBandesPresence();
    };
    auto taille = liste_->SurTailleColonneChangee;
    liste_->SurTailleColonneChangee = [this, taille](TQLSkinListe* s, int32_t n) {
      MasquerBandesPresence();
      if (taille) taille(s, n);
    };
  }
  // A click on the apprenticeship centre's hours of the period opens their
  // entry: the hand over those cells says so. Only the hand this list put
  // is taken back, not the list's own cursors.
  auto deplace = liste_->OnMouseMove;
  liste_->OnMouseMove = [deplace](TQLSkinListe* s, QMouseEvent* e) {
    if (deplace) deplace(s, e);
    if (!e) return;
    TKvdStringList* l = s->Liste();
    const QPoint p = e->position().toPoint();
    int32_t colonne = -1, ligne = -1;
    // The position stays at -1 when the pointer is over no cell. The column number then remains 0
    // and the row test fails, so the hand is not shown.
    l->PointVersCellule(p.x(), p.y(), colonne, ligne);
    const auto* c = colonne >= 0 ? dynamic_cast<const TInfoColonneVTListeRessource*>(l->ColonneALaPosition(colonne))
                                 : nullptr;
    const uint8_t n = c ? c->NumeroColonne : 0;
    // Title rows are excluded, and so is CP_T2ThPeriode, which has no entry to open. These are the
    // same three columns that ModifierCellule sends to ModifierHeuresPeriodeCFA; keep both lists
    // alike.
    const bool main =
        ligne >= l->FixedRows() && (n == CP_T1Periode || n == CP_T2ThRealisePeriode || n == CP_T3RealisePeriode);
    if (main) l->viewport()->setCursor(Qt::PointingHandCursor);
    else if (l->viewport()->cursor().shape() == Qt::PointingHandCursor) l->viewport()->unsetCursor();
  };
  // The selection is kept outside the frame, with the list's shared state, so a list opened again
  // finds the teachers selected before.
  SelectionnerElements(InfosListe(GenreListeProfesseurs).Selection);
}

// The pool's editors outlive the list: none may go with its viewport.
TFicheListeProfesseur::~TFicheListeProfesseur() { MasquerBandesPresence(); }

void TFicheListeProfesseur::Colonne(uint8_t numero, int32_t largeur, bool modifiable, const QString& hint) {
  liste_->AjouterInfoColonne(new TInfoColonneVTListeProfesseur(this, modifiable, hint, largeur, numero));
}

// The order of the calls is the order in which the columns are declared. The presence list keeps
// the identity columns and the number of days, then adds its band; the rest is for the full list,
// with the occupation group left out for a user who may not consult it.
void TFicheListeProfesseur::DeclarerColonnes() {
  Colonne(CP_Civilite, 42, true, Q(ListeProf_HintCivilite));
  Colonne(CP_Code, 62, true);
  Colonne(CP_Nom, 92, true);
  Colonne(CP_Prenom, 92, true);
  Colonne(CP_Identifiant, 62, false, HintIdentifiantUnique(SupConstEnseignantMin.Texte()));
  if (!presence_) {
    // The password column is shown to administrators only.
    if (UtilisateurCourantEstAdministrateur()) Colonne(CP_MotDePasse, 92, true, Q(EcrProfesseurHintMdP));
    Colonne(CP_Email, 92, true);
    Colonne(CP_Famille, 92, true, Q(EcrProfesseurHintFamilleRessource));
    // The port must be both installed and active. The test on cfa comes first because calling an
    // empty std::function throws.
    if (const auto& cfa = PortsSuiviCFAProfesseurs().Actif; cfa && cfa() && DroitConsulterOccupationEnseignants()) {
      Colonne(CP_T1Periode, 42, true);
      Colonne(CP_T2ThPeriode, 42, false, Q(ListeProf_T2Conventionnel));
      Colonne(CP_T2ThRealisePeriode, 42, true);
      Colonne(CP_T3RealisePeriode, 42, true);
    }
    if (DroitConsulterOccupationEnseignants()) {
      Colonne(CP_MHJ, 42, true, Q(EcrProfesseurHintMH));
      Colonne(CP_MHH, 42, true, Q(EcrProfesseurHintMHH));
      Colonne(CP_Apport, 42, true,
              Q(EcrProfesseurHintQuotite3.Texte() + " " +
                (ServicesAnnuels() ? EcrProfesseurDansAnnee : EcrProfesseurDansSemaine).Texte()));
      Colonne(CP_OccAnnuel, 42, false, Q(TexteHintOccupation(true)));
      Colonne(CP_Ponderation, 42, false, Q(EcrProfesseurHintPond));
      Colonne(CP_OccPonderee, 42, false, Q(EcrProfesseurHintTotal));
      Colonne(CP_EcartAnnuel, 42, false, Q(ServicesAnnuels() ? EcrProfesseurHintEcart1 : EcrProfesseurHintEcart2));
      Colonne(CP_OccPeriode, 42, false, Q(TexteHintOccupation(false)));
    }
  }
  Colonne(CP_NbJoursPresent, 42, false, Q(ListeProf_NombreJoursPresence));
  if (!presence_) {
    Colonne(CP_Proprietaire, 50, true, Q(EcrListeProfesseurHintProprietaire));
    Colonne(CP_Profil, 250, false, Q(EcrListeProfesseurHintProfilUtilisation));
    Colonne(CP_Matiere, 50, true, Q(EcrListeProfesseurHintMatiere));
    Colonne(CP_Visible, 42, true, Q(EcrProfesseurHintColProfVisible));
    Colonne(CP_Publiable, 42, true, Q(EcrProfesseurHintColProfPublie));
    Colonne(CP_JoursParAn, 42, true, Q(EcrListeProfesseurJoursParAnMaximum));
    Colonne(CP_JoursParSemaine, 42, true, Q(EcrListeProfesseurJoursParSemaineMaximum));
    Colonne(CP_DemiJoursParSemaine, 42, true, Q(EcrListeProfesseurDemiJoursParSemaineMaximum));
    Colonne(CP_Diplomes, 92, true, Q(EcrListeProfesseurDiplome));
    Colonne(CP_SMS, 42, true, Q(EcrProfesseurHintColProfSMS));
  } else {
    Colonne(CP_Presents, 480, false, Q(SupConstSemainesDePresenceAnnuelle));
  }
}

uint8_t TFicheListeProfesseur::CritereDeColonne(uint8_t numero) const {
  // The weeks of presence sort by the number of days of presence.
  return presence_ && numero == CP_Presents ? uint8_t(CP_NbJoursPresent) : numero;
}

// The bands go first because they show the presence domains about to be rebuilt. The base refresh
// comes last, so the rows it redraws place their bands again from the new domains.
void TFicheListeProfesseur::Actualiser(bool actualiserFiche) {
  if (presence_) {
    MasquerBandesPresence();
    ReconstruireDomainesDePresence();
  }
  TFicheListeRessource::Actualiser(actualiserFiche);
}

// The pool is shared, so only editors sitting in this list's viewport are taken back; one that
// another list has borrowed is left alone. Clearing the parent matters as much as hiding: Qt
// deletes children with their parent, which would destroy a pool editor along with the viewport.
void TFicheListeProfesseur::MasquerBandesPresence() {
  if (!presence_) return;
  for (int32_t i = 0; i < NombreEditeursDePresence; ++i)
    if (TQLSkinCustomDomaine* e = EditeurDePresence(i); e && e->parentWidget() == liste_->Liste()->viewport()) {
      e->hide();
      e->setParent(nullptr);
    }
  // Forgetting what each band showed makes the next drawing place it again, even for the same
  // teacher in the same cell.
  bandes_.fill({});
}

// Called while cells are drawn. Rows beyond the size of the pool simply get no band, and index 0
// takes the header editor instead of a teacher's weeks.
void TFicheListeProfesseur::PlacerBandePresence(int32_t indice, uint32_t professeur, const QRect& cellule) {
  if (!presence_ || indice < 0 || indice >= NombreEditeursDePresence) return;
  QWidget* viewport = liste_->Liste()->viewport();
  TQLSkinCustomDomaine* e = EditeurDePresence(indice);
  // Placed again only when it shows something else: placing a child while
  // the list paints asks the list to paint again.
  TBande& b = bandes_[size_t(indice)];
  if (!e || (e->parentWidget() == viewport && e->isVisible() && b.Professeur == professeur && b.Cellule == cellule))
    return;
  const bool place = indice == 0 ? AfficherEnteteDomaineDePresence(cellule, viewport)
                                 : AfficherDomaineDePresenceRessource(cellule.adjusted(1, 1, -1, -1), indice,
                                                                      professeur, viewport);
  // A failed placement is recorded as empty, so the next drawing of the cell does not take the
  // band for one already in place.
  b = place ? TBande{professeur, cellule} : TBande{};
}

void TFicheListeProfesseur::Activer() {
  // Dragging out deletes for a user who may delete teachers, and is on in the
  // grid display whatever the right. The creation line's edit chain: name,
  // then first name.
  ActiverAvecCreation(presence_, DroitSupprimerEnseignants(),
                      {IdentifiantColonneProf(CP_Nom), IdentifiantColonneProf(CP_Prenom)});
  PermettreGlissementPresDeLaGrille();
  liste_->SetOrdreEdition(0, 3);
}

void TFicheListeProfesseur::InitialiserColonnes(bool garder) {
  // The base applies the stored column settings first; the forced visibilities below must follow
  // it, or those settings would override them.
  TFicheListeRessource::InitialiserColonnes(garder);
  // Whatever the table says, the password is for administrators only.
  if (!UtilisateurCourantEstAdministrateur() && liste_->IndiceColonne(IdentifiantColonneProf(CP_MotDePasse)) >= 0)
    liste_->SetColonneVisible(IdentifiantColonneProf(CP_MotDePasse), false);
  if (presence_) liste_->SetColonneVisible(IdentifiantColonneProf(CP_Presents), true);
  MasquerBandesPresence();
}

void TFicheListeProfesseur::AfficherInfos() {
  titre_->SetCaption(Q(presence_ ? ListeProf_TitrePresence : ListeProf_Titre));
  // The title is set even when the relation table is absent; only the count of teachers needs that
  // table.
  if (!XiRelationRessources) return;
  AfficherCompteExtraction(*liste_, TypeGenreRessource::Professeur);
}

// Sends the record filled on the creation line. The service returns 0 when it refuses, possibly
// with a reason, which is shown after the beep. A success is shown through MontrerRessourceCreee,
// and the result is false in both cases, so a caller cannot tell them apart by it.
bool TFicheListeProfesseur::TerminerCreation() {
  TypeRessourceXi& e = RessourceEnSaisie();
  std::string message;
  const uint32_t cree = CreerProfesseurAvecMessage(e.code.Texte(), e.nom.Texte(), e.prenom.Texte(), message);
  if (cree == 0) {
    QApplication::beep();
    if (!message.empty())
      AfficherInformation(message);
    return false;
  }
  MontrerRessourceCreee(cree, TrierListeEnseignants);
  return false;
}

// Columns without a button in their title give no value, which callers must tell apart from a real
// button.
std::optional<TBoutonTitre> TFicheListeProfesseur::BoutonDeColonne(uint8_t n) const {
  if (n == CP_Famille) return TBoutonTitre::Famille;
  if (n == CP_OccAnnuel) return TBoutonTitre::OccupationAnnuelle;
  if (n == CP_OccPeriode) return TBoutonTitre::OccupationPeriode;
  return std::nullopt;
}

// ---- Registration ------------------------------------------------------------------------------

namespace {

// Gives null both when no list is displayed and when the current one is not built on the resource
// frame, so the callers below need a single test.
TFicheListeRessource* ListeRessourceCourante() {
  IAffichageListe* l = AffichageListeCourant();
  return l ? dynamic_cast<TFicheListeRessource*>(l) : nullptr;
}

// Each function looks up the current list when it is called, not when it is installed. One
// installation therefore serves whichever list is displayed, and no pointer to a closed frame is
// retained.
void InstallerProprietaireListes() {
  TPortsListeProprietaire& p = PortsListeProprietaire();
  p.Genre = [] {
    IAffichageListe* l = AffichageListeCourant();
    const int32_t g = l ? l->GenreListe() : 0;
    // List kind 1 is the subjects and 5 the pupils. Everything else counts as resources, including
    // 0, the value used when no list is displayed.
    return g == 1 ? PR_Matieres : g == 5 ? PR_Eleves : PR_Ressources;
  };
  p.Selection = [] {
    std::vector<uint32_t> r;
    IAffichageListe* l = AffichageListeCourant();
    if (!l) return r;
    const uint8_t g = uint8_t(l->GenreListe());
    // The selection holds list entries, which ElementDeLaListe turns into the elements they stand
    // for. An entry that yields 0 is dropped, so the result can be shorter than the selection.
    for (uint32_t e : InfosListe(g).Selection)
      if (const uint32_t n = ElementDeLaListe(g, e)) r.push_back(n);
    return r;
  };
  p.ProprietaireCourant = [] {
    IAffichageListe* l = AffichageListeCourant();
    const uint32_t courant = l ? InfosListe(uint8_t(l->GenreListe())).ElementCourant : 0;
    TypeRessourceXi r{};
    // The owner is read only if the current list is a resource list and the record can be read;
    // otherwise the name is empty. The frame is tested first, since the current element of another
    // list would be a number from another table.
    return ListeRessourceCourante() && TRessource::Lire(courant, r) ? r.proprietaire.EnChaine() : std::string();
  };
  p.CritereTri = [] {
    TFicheListeRessource* l = ListeRessourceCourante();
    return l ? uint32_t(EtatTri(l->ListeTriee()).Courant) : 0u;
  };
  p.Trier = [] {
    if (TFicheListeRessource* l = ListeRessourceCourante()) TrierListe(l->ListeTriee(), 0, true, true);
  };
  p.ActualiserAffichage = [] { ActualiserAffichageCourant(true, true, true, 0); };
  p.Controle = []() -> const QWidget* {
    TFicheListeRessource* l = ListeRessourceCourante();
    return l ? static_cast<const QWidget*>(l->Liste()) : nullptr;
  };
}

}  // namespace

void InstallerListeProfesseur() {
  EnregistrerCadre("TFicheListeProfesseur", [](QWidget* parent, TAffichage& affichage) -> QWidget* {
    // One class serves two displays: the name PRESENCE turns on the presence layout, any other
    // name gives the full list.
    return new TFicheListeProfesseur(parent, affichage.Nom() == "PRESENCE");
  });
  EnregistrerFabriqueOnglet("PROFESSEURS", CreerOngletProfesseurs);
  InstallerProprietaireListes();
  // The family texts of a list item: the current resource's sub-families in
  // the family its kind shows.
  InstallerPortTextesRessources({[](int32_t item) {
    // Item 1 is teachers, 4 is rooms and the rest falls to classes. These numbers are not the list
    // kinds used for the owner command, where 1 means subjects.
    const TypeGenreFamilles genre = item == 1 ? GF_Professeurs : item == 4 ? GF_Salles : GF_Classes;
    const auto& affichee = PortsChoixFamille().FamilleAffichee;
    // Without the port, or with no family displayed for this kind, the number is 0 and the text
    // stays empty.
    const uint32_t famille = affichee ? affichee(genre) : 0;
    std::string texte;
    if (famille) LibelleSousFamilles(famille, genre, false, texte);
    return texte;
  }});
  // The course sheet's picker keeps the teachers of the sheet's one subject.
  TPortsFicheSelection& fiche = PortsFicheSelection();
  // Installed only if the place is free, so a function set earlier by other code is kept. The
  // order of installation therefore decides which one applies.
  if (!fiche.EnseigneLaMatiere)
    fiche.EnseigneLaMatiere = [](uint32_t professeur) {
      const uint32_t matiere = FicheCours().Matiere();
      // A sheet without a subject to compare answers false for each teacher, rather than accepting
      // them all.
      if (matiere == 0) return false;
      const std::vector<uint32_t> matieres = MatieresDeLaRessource(professeur);
      return std::find(matieres.begin(), matieres.end(), matiere) != matieres.end();
    };
}

}  // namespace vt
