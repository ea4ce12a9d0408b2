#include "app/InstallationSuiviCFA.h"

#include <QApplication>

#include "app/InstallationCoquille.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupSousFamille.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Format.h"
#include "foundation/text/Textes.h"
#include "printing/product/rules/RessourcesGrilles.h"
#include "screens/courses/detail/DetailCours.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "data/ressources/AccesRessources.h"

#include "base/parametres/ParametresUtilisateur.h"
#include "data/commun/TableEntite.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "domain/occupation/TauxOccupation.h"
#include "domain/suivicfa/SuiviHebdomadaireCFA.h"
#include "exchange/export/rules/ColonnesExport.h"
#include "printing/screens/kinds/EcrImpEnseignantRealiseParSemaine.h"
#include "printing/screens/kinds/TableProfesseursCFA.h"
#include "screens/curriculum/rules/LignesSuiviCFA.h"
#include "screens/curriculum/suivi/SuiviHebdomadaireCFA.h"
#include "base/temps/Jours.h"
#include "data/statuts/SupQuotite.h"
#include "foundation/calendar/Calendrier.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "screens/resources/lists/ListeProfesseur.h"
#include "screens/resources/rules/ProfesseursCFA.h"

namespace vt {

VT_TEXTE(EcrProfesseurSansRubriqueCFA,
         "La famille de matières « %s » n'a pas de rubrique « %s » : ces heures n'ont pas de cours à montrer.")

namespace {
// The weekly follow-up print's figures: those of the teacher being printed,
// read through the follow-up display's own cell rules.
struct TSuiviImprime {
  TContexteSuiviCFA contexte;
  TResultatsSuiviCFA suivi;
};
TSuiviImprime& SuiviImprime() {
  static TSuiviImprime s;
  return s;
}
TCelluleSuiviImprimee CelluleImprimee(const TCelluleSuiviCFA& c) { return {c.texte, c.rouge}; }

// The current teacher's follow-up, kept for the print's cells; true when the
// teacher's quota is monthly.
bool CalculerSuiviImprime() {
  TSuiviImprime& s = SuiviImprime();
  s = {};
  if (!XiRessource) return false;
  TPositionXi quotites(XiQuotitesProfesseur);
  TFixedArrayOfValeurHebdomadaire q;
  if (ProfesseurCourantAvecQuotites()) q.Assigner(QuotitesProfesseurCourantes().Quotites);
  s.contexte.quotites = q;
  s.contexte.unProfesseur = true;
  s.contexte.quotiteT1MaxHebdo = XiRessource->prof.quotiteT1MaxHebdo;
  const bool mensuel = XiRessource->prof.quotiteMensuelle > 0;
  if (CalculerSuiviHebdomadaireCFA(true)) s.suivi = SuiviCFA();
  s.contexte.suivi = &s.suivi;
  s.contexte.semainesDuMois = SemainesDesMoisCFA();
  return mensuel;
}

void InstallerSuiviHebdomadaireImprime() {
  TPortsSuiviHebdomadaireImprime& ports = PortsSuiviHebdomadaireImprime();
  ports.Ouvert = [] {
    const TFicheSuiviHebdomadaireCFA* fiche = TFicheSuiviHebdomadaireCFA::Instance();
    return fiche && fiche->isVisible();
  };
  ports.ColonnesT2 = [] {
    const uint32_t d = ParametresUtilisateur().ColonnesSuiviHebdomadaireCFA();
    return impcfa::TColonnesT2{bool(d & DSC_T2Theorique), bool(d & DSC_T2Programme), bool(d & DSC_T2Realise),
                               bool(d & DSC_EcartT2)};
  };
  ports.Cumuls = [] {
    const uint32_t d = ParametresUtilisateur().ColonnesSuiviHebdomadaireCFA();
    return std::array<bool, 3>{bool(d & DSC_TotalRealise), bool(d & DSC_TotalSelection), bool(d & DSC_TotalAnnee)};
  };
  ports.SemainesSelectionnees = [] {
    std::vector<int32_t> semaines;
    const TFicheSuiviHebdomadaireCFA* fiche = TFicheSuiviHebdomadaireCFA::Instance();
    if (!fiche || !fiche->Liste()) return semaines;
    const uint32_t d = ParametresUtilisateur().ColonnesSuiviHebdomadaireCFA();
    for (int32_t i = 1; i <= fiche->Liste()->NombreSelections(); ++i)
      if (const int32_t s = SemaineDeLaLigneSuiviCFA(int32_t(fiche->Liste()->LigneSelectionnee(i)), d, FiltreTravailCFA()))
        semaines.push_back(s);
    return semaines;
  };
  ports.Calculer = [] { return CalculerSuiviImprime(); };
  // Print columns 2 to 13 are the display's from the contribution on; 14
  // the month's overtime.
  ports.Cellule = [](int32_t colonne, int32_t semaine) {
    const TSuiviImprime& s = SuiviImprime();
    if (colonne == 14) {
      int32_t position = 0, mois = 0, premiere = 0, derniere = 0;
      TMethodesCalendrier::MoisDeLaSemaine(semaine, TTempsVT::PremiereDate(), position, mois, premiere, derniere);
      return TCelluleSuiviImprimee{position >= 1 && position <= 13
                                       ? TexteHeuresPositivesCFA(s.suivi.heuresComplementairesMois.Lire(position))
                                       : std::string()};
    }
    return CelluleImprimee(CelluleSuiviCFA(ColonneSuiviCFA(colonne - 1), semaine, s.contexte));
  };
  ports.CelluleCumul = [](int32_t colonne, const TypeDomaineHebdomadaire& semaines) {
    return CelluleImprimee(CelluleTotalSuiviCFA(ColonneSuiviCFA(colonne - 1), semaines, SuiviImprime().contexte));
  };
  ports.SemainesRealisees = [] { return SuiviImprime().suivi.semainesRealisees; };

  // The table under a printed teacher's timetable: the follow-up's totals
  // over the printed weeks, in the print's column order.
  PortSuiviCFAImpression().Textes = [](uint32_t professeur, uint64_t semaines) {
    std::vector<std::string> textes;
    if (!XiRessource) return textes;
    TPositionXi position(XiRessource);
    if (!XiLire(XiRessource, professeur)) return textes;
    MettreAJourRessourceCouranteSiNecessaire();
    CalculerSuiviImprime();
    const TypeDomaineHebdomadaire w = TypeDomaineHebdomadaire::DepuisEntier64(semaines);
    using C = ColonneSuiviCFA;
    for (const C c : {C::Quotite, C::T1, C::T2Theorique, C::T2Programme, C::T2Realise, C::T3, C::A1, C::A2})
      textes.push_back(CelluleTotalSuiviCFA(c, w, SuiviImprime().contexte).texte);
    return textes;
  };
}

// The weeks a teacher list's centre hours stand for: the week chosen in the
// weekly follow-up when it is shown, the whole year in the yearly recap, else
// the planner's current period.
TypeDomaineHebdomadaire SemainesHeuresPeriodeCFA() {
  const TPortsSuiviHebdomadaireImprime& suivi = PortsSuiviHebdomadaireImprime();
  if (suivi.Ouvert && suivi.Ouvert()) {
    const std::vector<int32_t> choisies = suivi.SemainesSelectionnees();
    if (!choisies.empty()) return TypeDomaineHebdomadaire::Plage(choisies.front(), choisies.front());
  }
  const auto& affichage = PortsColonnesProduit().NomAffichageCourant;
  if (affichage && affichage() == "CFARECAPANNUEL") return DomainePlein;
  return ParametresUtilisateur().SemainesSelectionnees();
}
}  // namespace

void InstallerSuiviCFAProgramme() {
  InstallerSuiviHebdomadaireImprime();
  // The centre's tables of teachers print as the teacher list's displays
  // show them.
  TPortsTableProfesseursCFA& table = PortsTableProfesseursCFA();
  table.Colonnes = [](TTableCFA t, bool droit, uint32_t options) {
    return ColonnesProfesseursCFA(TAffichageCFA(t), droit, options);
  };
  table.Titre = [](uint8_t numero) { return SousTitreColonneCFA(numero); };
  table.SurDeuxLignes = [](TTableCFA t, int32_t position) { return ColonneSurDeuxLignesCFA(TAffichageCFA(t), position); };
  table.Groupe = [](TTableCFA t, int32_t position, int32_t nombre, bool actualisee) {
    const TGroupeTitreCFA g = GroupeTitreCFA(TAffichageCFA(t), position, nombre, actualisee);
    return TGroupeTableCFA{g.Debut, g.Fin, g.Titre};
  };
  table.Cellule = [](uint8_t numero, bool calculees) {
    const TCelluleCFA c = CelluleProfesseurCFA(numero, calculees);
    return TCelluleTableCFA{c.Texte, c.Rouge, c.Gauche};
  };
  TPortsSuiviCFAProfesseurs& liste = PortsSuiviCFAProfesseurs();
  liste.Actif = [] { return SuiviCFAActif(); };
  // The hours of the weeks selected in the main window.
  liste.Heures = [](uint32_t professeur, uint8_t quoi) {
    static const CategorieCFA categories[] = {CategorieCFA::T1, CategorieCFA::T2Conventionnel,
                                              CategorieCFA::T2Realise, CategorieCFA::T3};
    if (quoi >= std::size(categories) || !XiRessource) return std::string();
    TPositionXi position(XiRessource);
    if (!XiLire(XiRessource, professeur)) return std::string();
    MettreAJourRessourceCouranteSiNecessaire();
    if (!CalculerSuiviHebdomadaireCFA(true)) return std::string();
    return TexteHeuresCFA(categories[quoi], ParametresUtilisateur().SemainesSelectionnees());
  };
  // A click on a centre hours cell shows the teacher's courses of that
  // rubric over the weeks the cell stands for.
  liste.Modifier = [](uint32_t professeur, const std::string& rubrique) {
    const uint32_t famille = NumeroFamilleParNomEtGenre(TypeChaineCourte30::De(NomFamilleCFA), GF_Matieres);
    const uint32_t sousFamille = famille ? NumeroSousFamilleDeNom(TypeChaineCourte30::De(rubrique), famille) : 0;
    if (!sousFamille) {
      AfficherBoiteDeDialogue(true, Format(EcrProfesseurSansRubriqueCFA.Texte(), {NomFamilleCFA, rubrique}), "",
                              false, 0, 0, 0, nullptr, BD_OK, GB_Information);
      return;
    }
    AfficherDetailCours(sousFamille, SemainesHeuresPeriodeCFA(), professeur, QApplication::activeWindow());
  };

  TPortsColonnesExport exportation = PortsColonnesExport();
  exportation.SuiviCFA = [](uint32_t professeur, std::string_view cle,
                            bool decimal) -> std::optional<std::string> {
    int64_t minutes = 0;
    bool toujours = false;
    if (!MinutesColonneExportCFA(professeur, std::string(cle), minutes, toujours)) return std::nullopt;
    if (minutes <= 0 && !toujours) return std::string();
    return TexteDureeExport(minutes * 60, decimal);
  };
  InstallerPortsColonnesExport(exportation);

  // After a read in apprenticeship-centre mode every teacher's service
  // agrees with its parts: a total below their sum is raised to it, a
  // larger one gives the difference to the last part.
  if (!PortsEtatTravail().ServicesEnseignantsCFA)
    PortsEtatTravail().ServicesEnseignantsCFA = [](TSupNetBase&) { EquilibrerQuotitesCFA(); };
}

}  // namespace vt
