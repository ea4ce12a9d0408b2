/*
 * Turns an edit on the week bar, or a choice in the period dialog, into a request to change weeks.
 * DebutModificationDomaine notes the editor's state, FinModificationDomaine compares it with the
 * final one, and AppliquerModificationDomaine sends the change to the courses, the resource or the
 * working weeks. Course and resource changes become weeks to add and weeks to remove, are checked
 * course by course, confirmed, carried out and reported. Outside work goes through the callbacks
 * of PortSaisieDomaines(), which have to be installed first. EtatBarreDomaines() carries the state
 * from the start of an edit to its end.
 */
#include "screens/planning/domaines/SaisieDomaines.h"

#include "foundation/object/InstanceStatique.h"
#include "foundation/text/Format.h"
#include "screens/planning/domaines/AppelPort.h"
#include "ui/grid/week/PlacementGrille.h"

namespace vt {

// Same text as the course sheet's title of a refused change.
VT_TEXTE(EcrFicheCoursModificationImpossible, "Modification impossible")

namespace {

using D = TypeDomaineHebdomadaire;

D Inter(const D& a, const D& b) { return IntersectionDomaines(a, b); }


std::vector<uint32_t> VersVecteur(const TypeIndices& i) {
  TCardinalDynArray v;
  IndicesVersTableau(i, v);
  return v;
}

uint32_t NombreLignes(const TypeIndices& i) { return i.Nombre; }

void Informer(const std::string& texte, const std::string& titre = {}) {
  AppelerPort(PortSaisieDomaines().Informer, texte, titre);
}

// A removal uses its own question box when one is installed and the ordinary one otherwise. With
// neither, the answer is yes and the change goes ahead without a question.
bool Confirmer(const std::string& texte, bool retrait = false) {
  const auto& port = PortSaisieDomaines();
  const auto& f = retrait && port.ConfirmerRetrait ? port.ConfirmerRetrait : port.Confirmer;
  return f ? f(texte) : true;
}

void MarquerFiche() { AppelerPort(PortSaisieDomaines().MarquerFicheARecalculer); }

// True means refused, with the message already shown. A missing rights callback counts as having
// no right.
bool RefuserSansDroit() {
  const auto& droit = PortSaisieDomaines().DroitModifierCours;
  if (droit && droit()) return false;
  Informer(SupRessourceSuppressionImpossibleDroitUtilisateur.Texte(), EcrFicheCoursModificationImpossible.Texte());
  return true;
}

// Bit n of the result means that state n is locked. Without a callback no state is.
uint8_t EtatsVerrouilles(bool unSeul) {
  const auto& f = PortSaisieDomaines().EtatsVerrouilles;
  return f ? f(unSeul) : 0;
}

D SemainesVerrouillees() { return AppelerPort(PortSaisieDomaines().SemainesVerrouillees); }

// Gives the dash that starts a line when the question lists two effects. A single effect follows
// on in the same sentence and gets none.
std::string Ligne(bool deux) { return deux ? "   - " : ""; }

// The refused courses move from the accepted set to the refused one; false,
// after saying so, when none is left.
bool RetirerRefuses(const std::vector<uint32_t>& refuses, TypeIndices& acceptes, TypeIndices& refusesIndices) {
  for (uint32_t cours : refuses) {
    SupprimerIndice(acceptes, cours);
    AjouterIndice(refusesIndices, cours);
  }
  if (acceptes.Nombre != 0) return true;
  Informer(SupAffDomaineAucunCoursSelectionnesNePeutEtreModifies.Texte());
  return false;
}

}  // namespace

VT_INSTANCE_STATIQUE(PortSaisieDomaines, TypePortSaisieDomaines)

namespace {

// A request with its two empty course sets.
template <class T>
std::unique_ptr<T> CreerDemande() {
  auto d = std::make_unique<T>();
  InitialiserIndices(d->acceptes);
  InitialiserIndices(d->refuses);
  return d;
}

}  // namespace

std::unique_ptr<TypeDemandeModificationDomaines> CreerDemandeModificationDomaines() {
  return CreerDemande<TypeDemandeModificationDomaines>();
}

std::unique_ptr<TypeDemandeModificationDomaineRessource> CreerDemandeModificationDomaineRessource() {
  return CreerDemande<TypeDemandeModificationDomaineRessource>();
}

// Turns the editor's final state into weeks to add and to remove for the sheet's courses together.
// The week sets are cleared first, so a kind other than course or potential leaves them empty. An
// edited number sends the number alone, with no weeks.
void RemplirDemandeDepuisEditeur(TypeParametresModificationDomaines& p, int32_t genre, bool valeurEditee,
                                 const TypeEtatEditeurDomaine& e, const TypeSemainesFicheSaisie& fiche,
                                 const D& semainesTravail) {
  p.ADAffecteViaPeriode = false;
  p.ANouvNbSeances = 0;
  p.ADPAAjouter = p.ADPAEnlever = p.ADCAAjouter = p.ADCAEnlever = DomaineVide;
  if (valeurEditee) {
    p.ANouvNbSeances = e.valeur;
    p.APeriodeAffichage = DomainePlein;
    return;
  }
  // A week that is selected but secondary, held by some of the courses only, is neither added nor
  // removed and stays as each course has it. With weeks 1 to 10 editable, 3 to 6 selected and 6
  // secondary, 3 to 5 are added and 1, 2 and 7 to 10 are removed.
  const D ajoutees = Inter(e.editables, DomaineSauf(e.semaines, e.secondaires));
  const D enlevees = DomaineSauf(e.editables, e.semaines);
  if (genre == GenreEditeurCours) {
    p.APeriodeAffichage = semainesTravail;
    if (e.viaPeriode) {
      // A period replaces the weeks outright: what it leaves out goes.
      p.ADCAAjouter = ajoutees;
      p.ADCAEnlever = DomaineSauf(DomainePlein, ajoutees);
      p.ADAffecteViaPeriode = true;
    } else {
      // Union minus differences is what the courses already share, so those weeks need no adding.
      // With a union of 1 to 5, differences on 4 and 5, and 1 to 4 now fully selected, only week 4
      // is added.
      p.ADCAAjouter = DomaineSauf(ajoutees, DomaineSauf(fiche.unionCours, fiche.differencesCours));
      // Only weeks that at least one course holds can be removed, so an unselected week that no
      // course had does not make the request look like a removal.
      p.ADCAEnlever = Inter(enlevees, fiche.unionCours);
    }
  } else if (genre == GenreEditeurPotentiel) {
    p.APeriodeAffichage = DomainePlein;
    p.ADPAAjouter = DomaineSauf(ajoutees, DomaineSauf(fiche.unionPotentiel, fiche.differencesPotentiel));
    p.ADPAEnlever = Inter(enlevees, fiche.unionPotentiel);
  }
}

// Compares the weeks w chosen in the dialog with those of one course, within the editable weeks.
// For a course on weeks 1 to 4 and a choice of 3 to 6, all editable, 5 and 6 are added and 1 and 2
// removed. Mode 2 works on the potential weeks and leaves the session count to the caller; the
// other modes work on the course weeks and clear the count.
void RemplirDemandeDepuisPeriode(TypeParametresModificationDomaines& p, int32_t mode, const D& editables,
                                 const D& w, const TypeCoursSaisie& cours) {
  p.ADPAAjouter = p.ADPAEnlever = p.ADCAAjouter = p.ADCAEnlever = DomaineVide;
  if (mode == 2) {
    p.ADPAAjouter = Inter(editables, DomaineSauf(w, cours.potentiel));
    p.ADPAEnlever = Inter(editables, DomaineSauf(cours.potentiel, w));
  } else {
    p.ADCAAjouter = Inter(editables, DomaineSauf(w, cours.semainesCours));
    p.ADCAEnlever = Inter(editables, DomaineSauf(cours.semainesCours, w));
    p.ANouvNbSeances = 0;
  }
}

// Looks at the weeks alone. A request that changes just the session count also passes as empty
// here, so the caller has to test the count separately.
bool DemandeSansSemaines(const TypeParametresModificationDomaines& p) {
  return p.ADPAAjouter.EstVide() && p.ADPAEnlever.EstVide() && p.ADCAAjouter.EstVide() && p.ADCAEnlever.EstVide();
}

// A new number of 0 means that none was asked for, and an unchanged number has no effect to
// announce. Going from 4 to 5 gives the flag for one session, from 4 to 7 the flag for several.
uint8_t DrapeauxNouveauNombreSeances(uint32_t actuel, int32_t nouveau) {
  if (nouveau == 0 || uint32_t(nouveau) == actuel) return 0;
  return nouveau > 0 && uint32_t(nouveau) == actuel + 1 ? ImpactUneSeanceNonPlacee : ImpactSeancesNonPlacees;
}

// Builds the confirmation question from the impact flags. Unplaced and placed sessions can both be
// announced: the opening then ends with a line break and each effect gets its own dashed line;
// otherwise everything reads as one sentence. Within each pair the flag for one session wins over
// the one for several. With no flag, only the final question remains.
std::string TexteConfirmationDomaines(uint8_t f, bool viaPeriode, bool avecPlaceFuture) {
  std::string t;
  if (f) {
    const bool nonPlacees = f & (ImpactUneSeanceNonPlacee | ImpactSeancesNonPlacees);
    const bool placees = f & (ImpactUneSeancePlacee | ImpactSeancesPlacees);
    const bool deux = nonPlacees && placees;
    t = (viaPeriode ? SupAffDomaineVeltaroVaRemplacer : SupAffDomaineVeltaroVa).Texte() + (deux ? "\n" : " ");
    if (f & ImpactUneSeanceNonPlacee) {
      t += Ligne(deux) +
           (viaPeriode ? SupAffDomaineCreantUneSeanceNonPlacee : SupAffDomaineAjouterUneSeanceNonPlacee).Texte() + "\n";
    } else if (f & ImpactSeancesNonPlacees) {
      t += Ligne(deux) +
           (viaPeriode ? SupAffDomaineCreantDesSeancesNonPlacees : SupAffDomaineAjouterDesSeancesNonPlacees).Texte() +
           "\n";
    }
    const std::string place = avecPlaceFuture ? " " + SupAffDomaineALaPlaceDiagnostiquee.Texte() : std::string();
    if (f & ImpactUneSeancePlacee) {
      t += Ligne(deux) +
           (viaPeriode ? SupAffDomainePlacantUneSeance : SupAffDomainePlacerUneSeanceSupplementaire).Texte() + place;
      // A single session cannot be partly on a secondary constraint, so both flags give the same
      // words here. For several sessions the partial flag is tested first and says that certain
      // ones are.
      if (f & (ImpactContrainteSecondairePartielle | ImpactContrainteSecondaire))
        t += " " + SupAffDomainePlacerSurContrainteSecondaire.Texte();
      t += ".\n";
    } else if (f & ImpactSeancesPlacees) {
      t += Ligne(deux) +
           (viaPeriode ? SupAffDomainePlacantDesSeances : SupAffDomainePlacerPlusieursSeancesSupplementaires).Texte() +
           place;
      if (f & ImpactContrainteSecondairePartielle)
        t += " " + SupAffDomainePlacerCertainesSurContrainteSecondaire.Texte();
      else if (f & ImpactContrainteSecondaire)
        t += " " + SupAffDomainePlacerSurContrainteSecondaire.Texte();
      t += ".\n";
    }
    if (f & ImpactUneSeanceFeriee)
      t += SupAffDomaineUneSeanceSurJourFerie.Texte() + "\n";
    else if (f & ImpactSeancesFeriees)
      t += SupAffDomaineCertainesSeancesSurJourFerie.Texte() + "\n";
  }
  return t + SupConstConfirmez_vous_cette_modification_6.Texte();
}

// Numbers the editors in the order of their kinds, without a gap. When the potential weeks are not
// shown, their slot holds -1 and each later editor moves down by one, leaving four editors
// numbered 0 to 3.
std::array<int32_t, 5> NumeroterEditeursDomaine(bool potentielAffiche) {
  std::array<int32_t, 5> n{};
  int32_t compte = 0;
  for (int32_t genre = 0; genre <= 4; ++genre) {
    if (genre == GenreEditeurPotentiel && !potentielAffiche) {
      n[size_t(genre)] = -1;
      continue;
    }
    n[size_t(genre)] = compte++;
  }
  return n;
}

// No course gives an empty text, which SignalerValeurHorsIntervalle takes as nothing to show.
// Several courses get a general message, since the minimum belongs to one course. For a single
// placed course a minimum of 1 has its own wording, and any other is inserted into the text.
std::string TexteValeurHorsIntervalle(uint32_t lignes, bool coursPlace, int32_t minimum) {
  if (lignes == 0) return {};
  if (lignes > 1) return SupAffDomaineUnCoursPoseProbleme.Texte();
  if (!coursPlace) return SupConstLe_nombre_de_seances_doit_etre_stricteme9.Texte();
  if (minimum == 1) return SupAffDomaineNbSeanceEntre.Texte() + " " + SupAffDomainePasvaleurInferieure.Texte();
  return Format(SupAffDomaineNbSeancesEntre.Texte(), {minimum}) + " " + SupAffDomainePasvaleurInferieure.Texte();
}

bool ConfirmerModificationDomaines(TypeDemandeModificationDomaines& d) {
  auto& port = PortSaisieDomaines();
  auto& p = d.parametres;
  if (d.acceptes.Nombre == 0) {
    Informer(SupAffDomaineAucunCoursAModifier.Texte());
    return false;
  }
  uint8_t drapeaux = 0;
  std::vector<uint32_t> refuses;
  for (uint32_t cours : VersVecteur(d.acceptes)) {
    TypeCoursSaisie c;
    if (!port.LireCours || !port.LireCours(cours, c)) continue;
    // An imposed course whose state the user's placement option locks is
    // never sent: the service would refuse it anyway.
    if (c.protege || (c.impose && (p.AEtatsOuLeVerrouillageEstActifEnMono >> c.etat) & 1u)) {
      refuses.push_back(cours);
      continue;
    }
    if (!p.ADCAAjouter.EstVide() && port.Consequences) drapeaux = port.Consequences(cours, p);
    if (c.place) {
      // The session count is compared for placed courses only, and only a real change replaces the
      // flags found just before.
      const uint8_t n = DrapeauxNouveauNombreSeances(c.nombreSeances, p.ANouvNbSeances);
      if (n) drapeaux = n;
    }
  }
  if (!RetirerRefuses(refuses, d.acceptes, d.refuses)) return false;
  // Weeks taken from courses take their sessions away.
  const bool retrait = !p.ADCAEnlever.EstVide() || !p.ADPAEnlever.EstVide();
  // A future place equal to the number of places means that no block gives one, and the question
  // then does not mention the place.
  return Confirmer(TexteConfirmationDomaines(drapeaux, p.ADAffecteViaPeriode,
                                             p.APlaceFutur != AppelerPort(port.NombrePlaces)),
                   retrait);
}

// Handles an edit of the courses' weeks or session count from start to finish: build the request,
// sort the courses, open the dialog if a lone course has a problem, confirm, then send. True is
// also returned when the user lacks the right or the kind is not a course one, so the caller then
// follows its success path.
bool ModifierDomainesCoursSelectionnes(bool valeurEditee, int32_t genre, const TypeEtatEditeurDomaine& e,
                                       const TypeEtatEditeurDomaine& source) {
  auto& port = PortSaisieDomaines();
  if (RefuserSansDroit()) return true;
  if (!valeurEditee && genre != GenreEditeurPotentiel && genre != GenreEditeurCours) return true;

  auto demande = CreerDemandeModificationDomaines();
  auto& p = demande->parametres;
  p.APlacementSurJourFerie = AppelerPort(port.PlacementSurJourFerie);
  const TypeSemainesFicheSaisie fiche = AppelerPort(port.SemainesFiche);
  RemplirDemandeDepuisEditeur(p, genre, valeurEditee, e, fiche, AppelerPort(port.SemainesTravail));

  // The sheet's courses, each family once, sorted by what the check says.
  const std::vector<uint32_t> cours = AppelerPort(port.CoursFiche);
  p.AEtatsOuLeVerrouillageEstActifEnMono = EtatsVerrouilles(cours.size() == 1);
  std::vector<uint32_t> problemes;
  for (uint32_t c : cours) {
    // A fresh copy for each course, because the check may write into its argument and one course's
    // result must not reach the next.
    TypeParametresModificationDomaines essai = p;
    // Without a check, no course can be accepted: each counts as refused.
    const uint8_t r = port.Evaluer ? port.Evaluer(c, essai) : uint8_t(ModificationRefusee);
    if (r == ModificationRefusee) {
      AjouterIndice(demande->refuses, c);
    } else {
      // A course whose weeks would become inconsistent is accepted for now and noted in problemes
      // as well. The dialog below settles its case.
      AjouterIndice(demande->acceptes, c);
      if (r == ModificationIncoherente) problemes.push_back(c);
    }
  }
  // Without a callback the number of places is used, which stands for no future place.
  p.APlaceFutur = port.PlaceFuture ? port.PlaceFuture() : AppelerPort(port.NombrePlaces);

  bool cumulable = false, enlever = false;
  if (!problemes.empty()) {
    // The dialog can settle one course only. With several courses, or a parent course in the
    // sheet, nothing is changed: a message offers to extract the courses with a problem, and the
    // edit stops there.
    if (fiche.nombreCours > 1 || fiche.avecPere || cours.size() > 1) {
      if (AppelerPort(port.InformerAvecCoche, SupAffDomaineAucunCoursModifies.Texte(),
                  SupAffDomaineUnCoursPoseProbleme.Texte(), SupAffDomaineExtraireCoursPb.Texte()))
        AppelerPort(port.ExtraireCours, problemes);
      MarquerFiche();
      return false;
    }
    TypeCoursSaisie c;
    if (!port.LireCours || !port.LireCours(problemes.front(), c)) return false;
    TypeSaisiePeriode s;
    s.mode = (valeurEditee || genre == GenreEditeurPotentiel) ? 2 : 3;
    s.source = source;
    s.cours = c;
    // The dialog starts from the source editor's weeks. For an edited number that is the potential
    // weeks' editor, not the one in which the number was typed; for edited weeks the end of the
    // edit passes the same editor twice.
    s.semaines = source.semaines;
    s.nombreSeances = valeurEditee ? e.valeur : 0;
    s.stockerNombre = true;
    // Only a placed course has a place to diagnose. The diagnostic part is asked for when at least
    // one of the three week sets is not empty.
    if (c.place && port.Diagnostic) {
      const TypeDiagnosticPeriode diag = port.Diagnostic(c.numero);
      s.croix = diag.occupees;
      s.croixSouples = diag.signalees;
      s.feriees = diag.feriees;
      s.diagnostic = !(diag.occupees.EstVide() && diag.signalees.EstVide() && diag.feriees.EstVide());
    }
    if (!port.SaisirPeriode || !port.SaisirPeriode(s)) {
      MarquerFiche();
      return false;
    }
    // The weeks worked out from the editor are replaced by those chosen in the dialog, compared
    // this time with the single course.
    RemplirDemandeDepuisPeriode(p, s.mode, source.editables, s.semaines, c);
    if (s.mode == 2) p.ANouvNbSeances = s.nombreSeances;
    cumulable = s.cumulable;
    enlever = s.enlever;
    // Stops when the dialog leaves things as they were. In mode 2, a course of 4 sessions sent
    // back with the same weeks and the number 4 ends here; removal and the cumulable choice go on
    // even with unchanged weeks.
    if (!enlever && !cumulable && DemandeSansSemaines(p) &&
        (p.ANouvNbSeances == 0 || uint32_t(p.ANouvNbSeances) == c.nombreSeances)) {
      MarquerFiche();
      return false;
    }
  }

  if (enlever) {
    // Emptied period: the course goes, over the weeks still open to change.
    const std::vector<uint32_t> un{problemes.front()};
    // Locked weeks are left out, so the course's sessions there are not part of the deletion. This
    // path returns without the usual confirmation or Conclure.
    AppelerPort(port.Supprimer, un, DomaineSauf(DomainePlein, SemainesVerrouillees()), EtatsVerrouilles(true));
    AppelerPort(port.ActualiserAffichagesCours, un);
    AppelerPort(port.SignalerModificationBase);
    return true;
  }
  if (cumulable) AppelerPort(port.RendreCumulables, cours);
  const uint32_t demandes = demande->acceptes.Nombre + demande->refuses.Nombre;
  p.AEtatsOuLeVerrouillageEstActifEnMono = EtatsVerrouilles(demandes == 1);
  // The final report covers refused courses too: with 5 accepted, 2 refused and 3 changed,
  // Conclure receives 7 courses, 3 done and 7 asked for.
  std::vector<uint32_t> tous = VersVecteur(demande->acceptes);
  for (uint32_t r : VersVecteur(demande->refuses)) tous.push_back(r);
  if (!ConfirmerModificationDomaines(*demande)) {
    MarquerFiche();
    return false;
  }
  // Comes after the confirmation, so a planner who says no keeps the moving blocks on screen.
  AppelerPort(port.MasquerBlocs);
  const uint32_t faits = AppelerPort(port.ModifierDomaines, VersVecteur(demande->acceptes), p);
  AppelerPort(port.Conclure, tous, faits, NombreLignes(demande->acceptes) + NombreLignes(demande->refuses));
  AppelerPort(port.SignalerModificationBase);
  // One changed course is enough for success, even if others were refused.
  return faits > 0;
}

// Checks each course for the resource change, moves those that refuse it to d.refuses, then asks
// for confirmation. The question differs when the resource turns out not to be available on the
// added weeks.
bool ConfirmerModificationDomaineRessource(uint32_t ressource, TypeDemandeModificationDomaineRessource& d) {
  auto& port = PortSaisieDomaines();
  bool indisponible = false;
  // A resource takes part in a course only in the course's weeks: added
  // weeks outside them change nothing.
  bool utile = !d.aEnlever.EstVide();
  std::vector<uint32_t> refuses;
  for (uint32_t cours : VersVecteur(d.acceptes)) {
    TypeCoursSaisie c;
    if (!port.LireCours || !port.LireCours(cours, c)) continue;
    // Weeks 4 to 6 remain when 1 to 6 are to be added to a course held on 4 to 10. If that leaves
    // nothing for any course and nothing is to be removed, `utile` stays false.
    const D a = Inter(d.aAjouter, c.semainesCours);
    utile = utile || !a.EstVide();
    // Adding is tested first, and only where it would have an effect. Removal is tested next, and
    // either refusal is enough to exclude the course.
    if (!a.EstVide() && AppelerPort(port.AjoutRessourceRefuse, ressource, cours)) {
      refuses.push_back(cours);
    } else if (!d.aEnlever.EstVide() && AppelerPort(port.RetraitRessourceRefuse, ressource, cours)) {
      refuses.push_back(cours);
    } else {
      const D lien = AppelerPort(port.SemainesRessourceDansCours, ressource, cours);
      // Availability matters only if the resource is already in the course and gains weeks there:
      // with 4 to 6 to add and 4 and 5 already held, week 6 is new.
      if (!lien.EstVide() && !DomaineSauf(a, lien).EstVide()) {
        // Without this callback the resource counts as free.
        const bool libre = port.RessourceLibre ? port.RessourceLibre(ressource, cours, d.aAjouter) : true;
        if (!DomaineSauf(d.aAjouter, c.potentiel).EstVide() || !libre) indisponible = true;
      }
    }
  }
  // Tested before the refusals are sorted out, so a change with no effect is explained as such and
  // not as a refusal.
  if (!utile) {
    Informer(SupAffDomaineRessourceHorsSemainesCours.Texte());
    return false;
  }
  if (!RetirerRefuses(refuses, d.acceptes, d.refuses)) return false;
  const bool retrait = !d.aEnlever.EstVide();
  if (indisponible)
    return Confirmer(SupConstLa_ressource_nest_pas_disponible_pendan6.Texte() + "\n" +
                         SupConstVoulez_vous_laffecter_lorsquelle_est_d6.Texte(),
                     retrait);
  return Confirmer(SupConstConfirmez_vous_cette_modification_6.Texte(), retrait);
}

// Resource counterpart of ModifierDomainesCoursSelectionnes. The dialog opens here only when the
// planner has cleared all the weeks.
bool ModifierDomaineRessourceCoursSelectionnes(const TypeEtatEditeurDomaine& e) {
  auto& port = PortSaisieDomaines();
  if (RefuserSansDroit()) return true;
  TypeRessourceFicheSaisie r;
  // Several rows only show their weeks together: there is no one resource to change.
  if (!port.RessourceSelectionnee || !port.RessourceSelectionnee(r) || r.lignes != 1) return true;
  // Weeks that the resource has in common over the selection. With a union of 2 to 8, differences
  // on 7 and 8, and weeks 2 to 5 and 10 fully selected, all editable, week 10 is added and 6 to 8
  // are removed.
  const D communes = DomaineSauf(r.unionSemaines, r.differencesSemaines);
  D aAjouter = DomaineSauf(Inter(e.editables, DomaineSauf(e.semaines, e.secondaires)), communes);
  D aEnlever = Inter(Inter(e.editables, DomaineSauf(DomainePlein, e.semaines)), r.unionSemaines);
  const std::vector<uint32_t> cours = AppelerPort(port.CoursFiche);

  if (e.semaines.EstVide()) {
    const TypeSemainesFicheSaisie fiche = AppelerPort(port.SemainesFiche);
    // As with the courses, the dialog handles a single course without a parent. Anything else gets
    // a message and no change.
    if (cours.size() != 1 || fiche.avecPere) {
      Informer(SupAffDomaineUnCoursPoseProbleme.Texte());
      AppelerPort(port.ApresEchec);
      return false;
    }
    TypeCoursSaisie c;
    if (!port.LireCours || !port.LireCours(cours.front(), c)) return false;
    TypeSaisiePeriode s;
    s.mode = 4;
    s.source = e;
    s.cours = c;
    s.libelleRessource = r.libelle;
    s.semaines = e.semaines;
    s.stockerNombre = false;
    // The remove button is offered only if the sheet says that the resource can be taken out.
    s.masquerEnlever = !r.retirable;
    if (c.place && port.DiagnosticRessource) {
      const TypeDiagnosticPeriode diag = port.DiagnosticRessource(c.numero, r.ressource);
      s.croix = diag.occupees;
      s.croixSouples = diag.signalees;
      s.feriees = diag.feriees;
      // Set even when no week has a cross, unlike the course dialog, which needs at least one.
      s.diagnostic = true;
    }
    if (!port.SaisirPeriode || !port.SaisirPeriode(s)) {
      MarquerFiche();
      return false;
    }
    // Both sets are worked out again from the dialog's weeks. Left empty there, they add nothing
    // and remove every editable week the resource had.
    aAjouter = DomaineSauf(Inter(s.semaines, e.editables), communes);
    aEnlever = Inter(DomaineSauf(e.editables, s.semaines), r.unionSemaines);
  }
  if (aAjouter.EstVide() && aEnlever.EstVide()) {
    MarquerFiche();
    return false;
  }
  const D verrouillees = SemainesVerrouillees();
  auto demande = CreerDemandeModificationDomaineRessource();
  // Locked weeks are taken out of both sets here, so the service is never asked to touch them.
  demande->aAjouter = DomaineSauf(aAjouter, verrouillees);
  demande->aEnlever = DomaineSauf(aEnlever, verrouillees);
  for (uint32_t c : cours) AjouterIndice(demande->acceptes, c);
  // Counted before the confirmation, which takes refused courses out of the accepted set: with 4
  // courses and 1 refused, Conclure receives 3 courses but 4 asked for.
  const uint32_t demandes = demande->acceptes.Nombre;
  if (!ConfirmerModificationDomaineRessource(r.ressource, *demande)) {
    MarquerFiche();
    return false;
  }
  const std::vector<uint32_t> acceptes = VersVecteur(demande->acceptes);
  const uint32_t faits = AppelerPort(port.ModifierDomaineRessource, r.ressource, acceptes, *demande);
  AppelerPort(port.Conclure, acceptes, faits, demandes);
  AppelerPort(port.SignalerModificationBase);
  return faits > 0;
}

// Chooses the handler for a finished edit, then calls the success or failure callback. An edited
// number goes to the courses whatever the kind. A change of working weeks counts as a success,
// since its callback gives no result.
bool AppliquerModificationDomaine(bool valeurEditee, int32_t& genre, const TypeEtatEditeurDomaine& modifie,
                                  bool /*depuisFiche*/, const TypeEtatEditeurDomaine& source) {
  auto& port = PortSaisieDomaines();
  if (!valeurEditee && genre == GenreEditeurAucun) return true;
  bool succes = true;
  if (valeurEditee) {
    succes = ModifierDomainesCoursSelectionnes(true, genre, modifie, source);
  } else if (genre == GenreEditeurTravail) {
    AppelerPort(port.ModifierSemainesTravail, modifie.semaines);
  } else if (genre == GenreEditeurPotentiel || genre == GenreEditeurCours) {
    succes = ModifierDomainesCoursSelectionnes(false, genre, modifie, source);
  } else if (genre == GenreEditeurRessource) {
    succes = ModifierDomaineRessourceCoursSelectionnes(modifie);
  }
  if (succes)
    AppelerPort(port.ApresSucces, genre);
  else
    AppelerPort(port.ApresEchec);
  // Reset last, because ApresSucces needs the kind. As genre is a reference, the bar's own state
  // is cleared and the same edit cannot be applied twice.
  genre = GenreEditeurAucun;
  return succes;
}

VT_INSTANCE_STATIQUE(EtatBarreDomaines, TypeEtatBarreDomaines)

void DebutModificationDomaine(int32_t numeroEditeur, const TypeEtatEditeurDomaine& e, bool editeSemaines) {
  auto& b = EtatBarreDomaines();
  // Clears what an earlier edit left, so that an out-of-range number does not cancel this one.
  b.horsIntervalle = false;
  b.genre = GenreEditeurAucun;
  for (int32_t g = 4; g >= 0; --g)
    if (b.numeros[size_t(g)] == numeroEditeur) {
      // If no slot holds the editor's number, the kind stays GenreEditeurAucun and an edit of
      // weeks will be ignored at the end.
      b.genre = g;
      break;
    }
  if (editeSemaines) {
    b.semainesDebut = e.semaines;
    // Remembers whether some weeks were held by only part of the courses, which the set of weeks
    // alone does not show.
    b.secondaireDebut = !e.secondaires.EstVide();
  }
  if (e.editionValeur) b.valeurDebut = e.valeur;
}

void FinModificationDomaine(const TypeEtatEditeurDomaine& e, bool editeSemaines,
                            const TypeEtatEditeurDomaine& potentiel) {
  auto& b = EtatBarreDomaines();
  // An out-of-range number drops the edit: nothing is sent and the kind is cleared for the next
  // one.
  if (b.horsIntervalle) {
    b.genre = GenreEditeurAucun;
    return;
  }
  if (e.editionValeur && e.valeur != b.valeurDebut) {
    // A changed number comes before changed weeks, so one edit never sends both. The potential
    // weeks go along as the source that the dialog would start from.
    AppliquerModificationDomaine(true, b.genre, e, false, potentiel);
  } else if (editeSemaines && (b.secondaireDebut || e.semaines != b.semainesDebut)) {
    // With secondary weeks at the start the edit is sent even if the set is equal: making week 5
    // full for every course leaves 1 to 5 selected as before, yet is a change.
    AppliquerModificationDomaine(false, b.genre, e, false, e);
  } else {
    b.genre = GenreEditeurAucun;
  }
}

void SignalerValeurHorsIntervalle(uint32_t lignes, bool coursPlace, int32_t minimum) {
  const std::string texte = TexteValeurHorsIntervalle(lignes, coursPlace, minimum);
  if (!texte.empty()) Informer(texte);
  // Set even when there was no text to show. FinModificationDomaine reads it to drop the edit, so
  // this call has to come between its start and its end.
  EtatBarreDomaines().horsIntervalle = true;
}

// Opens the dialog for the sheet's courses without an edit on the bar, then applies the result
// through the same path as a bar edit.
bool SaisirPeriodeCoursFiche() {
  auto& port = PortSaisieDomaines();
  const std::vector<uint32_t> cours = AppelerPort(port.CoursFiche);
  if (cours.empty()) {
    Informer(SupAffDomaineAucunCoursAModifier.Texte());
    return false;
  }
  const TypeSemainesFicheSaisie fiche = AppelerPort(port.SemainesFiche);
  // If the courses have no weeks of their own, the potential weeks are edited instead, in mode 2
  // rather than 3.
  const bool semainesCours = !fiche.unionCours.EstVide();
  TypeEtatEditeurDomaine source;
  source.semaines = semainesCours ? fiche.unionCours : fiche.unionPotentiel;
  source.secondaires = semainesCours ? fiche.differencesCours : fiche.differencesPotentiel;
  source.editables = DomaineSauf(DomainePlein, SemainesVerrouillees());
  TypeSaisiePeriode s;
  s.mode = semainesCours ? 3 : 2;
  s.source = source;
  s.semaines = source.semaines;
  // The dialog is given the details of the first course only, although the weeks come from the
  // whole sheet.
  if (port.LireCours) port.LireCours(cours.front(), s.cours);
  if (!port.SaisirPeriode || !port.SaisirPeriode(s)) return false;
  // Copying the source keeps its secondary weeks and editable weeks. A week held by only some
  // courses and left selected is therefore still not added to the others.
  TypeEtatEditeurDomaine modifie = source;
  modifie.semaines = s.semaines;
  int32_t genre = semainesCours ? GenreEditeurCours : GenreEditeurPotentiel;
  return AppliquerModificationDomaine(false, genre, modifie, true, source);
}

}  // namespace vt
