/*
 * Produces the rows of the teacher list print, each a map from column identifier to formatted
 * cell. Lignes settles the display mode, the user's rights and the family once, then has Ligne
 * called for each teacher of the data choice. Ligne works on the shared current resource, so that
 * teacher must already be read when it starts. Presence mode and the right to see occupation
 * decide which cells are computed at all.
 */
#include "printing/screens/kinds/EcrImpEnseignantListe.h"

#include <cmath>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/commun/TableEntite.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "data/visibilite/SupVisibiliteRessource.h"
#include "database/xi/Xi.h"
#include "domain/occupation/TauxOccupation.h"
#include "domain/suivicfa/SuiviHebdomadaireCFA.h"
#include "printing/dialogs/FicheImpressionPortees.h"
#include "printing/product/ListesImpression.h"
#include "printing/screens/kinds/EcrImpMatiereListe.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/SaisieDuree.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
using impressources::TListeImprimee;
constexpr int32_t kDroite = Qt::AlignRight | Qt::AlignVCenter, kGaucheT = Qt::AlignLeft | Qt::AlignVCenter;
constexpr uint8_t kSorteEnseignantsImp = 5, kListeEnseignantsImp = 3;

// The apprenticeship-centre hours of the current teacher over the weeks the
// user works on.
QString HeuresCFA(CategorieCFA categorie) {
  // The calculation works on the shared current resource, which is therefore brought up to date
  // first. If the calculation fails, the cell is left empty.
  MettreAJourRessourceCouranteSiNecessaire();
  if (!CalculerSuiviHebdomadaireCFA(true)) return {};
  return Q(TexteHeuresCFA(categorie, ParametresUtilisateur().SemainesSelectionnees()));
}
}  // namespace

TFicheImpEnseignantListe::TFicheImpEnseignantListe(QWidget* parent)
    : TFicheImpListeRessources(parent, {"FicheImpEnseignantListe", kSorteEnseignantsImp,
                                        impressources::TListeImprimee::Professeurs, GF_Professeurs,
                                        kListeEnseignantsImp, &EcrImpEnseignantListeTitreFenetre,
                                        &SupConstListe_des_professeurs3, "ColProfFamille", "ColProfVisible"}) {}

TLigneRessourceImp TFicheImpEnseignantListe::Ligne(uint32_t n, bool presence, bool droit, bool cfa,
                                                   uint32_t famille) {
  TLigneRessourceImp l;
  l.Ressource = n;
  // A copy, so the fields read through r keep their values even if a later calculation changes or
  // moves the current record. The accessors ending in Courante still depend on that record.
  const TypeRessourceXi r = *XiRessource;
  auto& c = l.Cellules;
  // In presence mode a column that the mode does not fill is left out of the map altogether, not
  // stored as an empty cell. Cells written directly to c bypass this filter, which is why they sit
  // under a test of presence.
  auto texte = [&](const char* id, const QString& t, int32_t format = kGaucheT) {
    if (presence && !impressources::ColonneRemplieEnPresence(TListeImprimee::Professeurs, id)) return;
    c[id] = CelluleTexte(t, format);
  };
  texte("ColProfCivilite", Q(CiviliteRessourceCourante()));
  texte("ColProfCode", Q(r.code.Texte()).trimmed());
  texte("ColProfNom", Q(r.nom.Texte()));
  texte("ColProfPrenom", Q(r.prenom.Texte()));
  texte("ColProfNbJoursPresent", Q(TexteNombreJoursDePresence()), kDroite);
  texte("ColProfProprietaire", Q(r.proprietaire.EnChaine()));
  // Trimmed before being cut, so that surrounding blanks do not use up the 80 characters kept.
  texte("ColProfIdentifiant", Q(r.identifiant.Texte()).trimmed().left(80));
  texte("ColProfEmail", Q(r.email.Texte()));
  texte("ColProfFamille", RubriquesRessourceCourante(famille, GF_Professeurs));
  texte("ColProfMotDePasse", Q(impressources::MasquerMotDePasse(r.motDePasse.Texte())));
  texte("ColProfMatiere", Q(NomsMatieresRessourceCourante()));
  texte("ColProfJoursParAnMaximum", QString::number(int32_t(r.joursParAnMaximum)));
  texte("ColProfJoursParSemaineMaximum", QString::number(int32_t(r.joursParSemaineMaximum)));
  texte("ColProfDemiJoursParSemaineMaxi", QString::number(int32_t(r.demiJoursParSemaineMaximum)));
  texte("ColProfDiplomes", Q(LibellesDiplomesProfesseur(n)));
  if (!presence) {
    const QString oui = Q(EcrImpMatiereListeEstImprimable);
    c["ColProfVisible"] = CelluleImage("Oeil", RessourceCouranteVisible(), oui);
    c["ColProfPubliable"] = CelluleImage("Publiable", r.estPublie != 0, QStringLiteral("X"));
    c["ColProfSMS"] = CelluleImage("CocheVerte", r.avecReceptionSMS != 0, QStringLiteral("X"));
  }
  // Computed only for a user who may see the teachers' occupation.
  if (droit) {
    const std::string separateur = LibelleHeure_RS_Separateur.Texte();
    const uint32_t mhj = r.maxHeuresJour, mhh = r.maxHeuresHebdo;
    // A limit of zero prints as a blank cell, not as a zero duration.
    texte("ColProfMHJ", mhj ? Q(LibelleHeure(2 * mhj)) : QString(), kDroite);
    texte("ColProfMHH", mhh ? Q(LibelleHeure(2 * mhh)) : QString(), kDroite);
    const int32_t quotite = r.prof.quotiteService;
    // Integer arithmetic scales hundredths to sixtieths and drops the remainder: 150 gives 90, and
    // 133 gives 79. Zero or a negative value prints a dash.
    texte("ColProfApportAnnuel", quotite > 0 ? TexteDureeSaisie(quotite * 60 / 100) : QStringLiteral("-"), kDroite);
    // The volumes and weighted figures of the teacher computed, then read.
    const TypeRessourceXi calcule = VolumesRessourceImp(n);
    texte("ColProfPond", Q(TexteEcartServiceCourant(false, separateur)));
    texte("ColProfOccPond", Q(TexteServiceEffectueCourant(false, separateur)), kDroite);
    // Both occupation cells use the same computed copy; the last argument selects the annual
    // figure or that of the period.
    texte("ColProfOccAnnuel", TexteOccupationImp(n, calcule, true), kDroite);
    texte("ColProfOccPeriode", TexteOccupationImp(n, calcule, false), kDroite);
    if (!presence) {
      const uint32_t occupation = calcule.total1;
      const double ecart = HeuresSupplementairesCourantes();
      // The cell is blank only when gap and occupation are both zero; a teacher with occupation
      // and no gap still gets a zero duration. The factor 36 turns hundredths of an hour into
      // seconds: 150 becomes 5400, that is one and a half hours.
      TCelluleImp e = CelluleTexte(ecart == 0 && occupation == 0
                                       ? QString()
                                       : Q(SecondesVersTexte(std::llround(ecart * 36), false, separateur)),
                                   kDroite);
      // The colour also depends on whether there is any occupation, so it is set on the cell
      // before the cell enters the map.
      e.Couleur = impressources::CouleurEcart(ecart, occupation > 0);
      c["ColProfEcartAnnuel"] = e;
      // Reached only outside presence mode and with the occupation right. Each of the four cells
      // runs the weekly calculation again through HeuresCFA.
      if (cfa) {
        texte("ColProfT1Periode", HeuresCFA(CategorieCFA::T1), kDroite);
        texte("ColProfT2ThPeriode", HeuresCFA(CategorieCFA::T2Conventionnel), kDroite);
        texte("ColProfT2ThRealisePeriode", HeuresCFA(CategorieCFA::T2Realise), kDroite);
        texte("ColProfT3RealisePeriode", HeuresCFA(CategorieCFA::T3), kDroite);
      }
    }
  }
  return l;
}

std::vector<TLigneRessourceImp> TFicheImpEnseignantListe::Lignes(int choix) {
  const bool presence = AffichagePresence();
  const auto conditions = ConditionsColonnesCourantes();
  // Without a displayed family name the number passed is 0. The value is worked out once here,
  // like the mode and the rights, so that all rows of a print agree.
  const uint32_t famille = NomFamilleAfficheeImp(GF_Professeurs).isEmpty() ? 0 : FamilleAfficheeImp(GF_Professeurs);
  return LignesDesRessources(TypeGenreRessource::Professeur, choix, [&](uint32_t n) {
    return Ligne(n, presence, conditions.DroitOccupation, conditions.CFA, famille);
  });
}

}  // namespace vt
