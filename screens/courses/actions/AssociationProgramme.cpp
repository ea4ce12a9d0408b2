/*
 * Associates a programme with a teaching service, meaning a subject with its teachers and public,
 * and takes such an association off. AssocierProgrammeAuService works in turns: it first frees the
 * teaching service from a programme it already has, then tries the association, and if that call
 * raises, frees the programme and starts again. Each removal there needs the user's yes. The
 * closing message compares the sessions of the teaching service with those of the programme.
 * Service calls, dialogs and labels can be replaced through the ports.
 */
#include "screens/courses/actions/AssociationProgramme.h"
#include "screens/courses/actions/DissociationProgramme.h"

#include <set>

#include "data/commun/TableEntite.h"
#include "data/cours/EnregistrementCours.h"
#include "data/matieres/SupMatiere.h"
#include "data/programmes/SupProgramme.h"
#include "data/programmes/SupProgrammeContenu.h"
#include "data/ressources/AccesRessources.h"
#include "domain/acces/AccesCours.h"
#include "domain/relations/SupRelationCours.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Format.h"
#include "foundation/values/Tableaux.h"
#include "screens/selection/SelectionUtilisateurs.h"
#include "services/contrats/ServiceVT_Programme.h"
#include "ui/toolkit/legacy/BoutonsDialogue.h"

namespace vt {

namespace {

using TIssue = TypeIssueAppelProgramme;

// Separates a call that answers without success (Echec) from one that raises (Leve), whatever the
// exception. AssocierProgrammeAuService depends on the difference: only Leve leads to a new
// attempt.
TIssue Issue(const std::function<IPtr<IResultat>()>& appel) {
  try {
    IPtr<IResultat> resultat = appel();
    return EstSucces(resultat.get()) ? TIssue::Succes : TIssue::Echec;
  } catch (...) {
    return TIssue::Leve;
  }
}

TIssue Associer(uint32_t programme, const TCardinalDynArray& publics, const TCardinalDynArray& professeurs,
                uint32_t matiere) {
  if (const auto& p = PortAssociationProgramme().Associer) return p(programme, publics, professeurs, matiere);
  // The arrays are filled and the service obtained inside the lambda, so an exception there also
  // becomes Leve. Both arrays are locals passed by address and last until the call has returned.
  return Issue([&] {
    TArrayOfNumero ressources, enseignants;
    ressources.AjouterTableauNatif(publics);
    enseignants.AjouterTableauNatif(professeurs);
    return ServiceProgramme()->AssocierUnService(programme, &ressources, &enseignants, matiere);
  });
}

TIssue Enlever(uint32_t programme) {
  if (const auto& p = PortAssociationProgramme().Enlever) return p(programme);
  return Issue([&] { return ServiceProgramme()->EnleverLeServiceAssocie(programme); });
}

bool Demander(const std::string& texte, const std::string& titre) {
  if (const auto& p = PortAssociationProgramme().Demander) return p(texte, titre);
  // Its question takes a present association off: No is the default.
  return AfficherBoiteDeDialogue(true, texte, titre, false, 0, 0, 0, nullptr, MDB_Oui | MDB_Non | MDB_DefautRefus,
                                 GB_Confirmation) == BD_ReponseOui;
}

void InformerAssociation(const std::string& texte, const std::string& titre) {
  if (const auto& p = PortAssociationProgramme().Informer) return p(texte, titre);
  AfficherBoiteDeDialogue(true, texte, titre, false, 0, 0, 0, nullptr, BD_OK, GB_InformationSimple);
}

std::string TexteMatiere(uint32_t matiere) {
  if (const auto& p = PortAffichageProgrammes().LibelleMatiere) return p(matiere);
  TypeMatiereXi m;
  // A subject that cannot be read gives an empty label, and the message is still shown.
  return TMatiere::Lire(matiere, m) ? m.Libelle.Texte() : std::string();
}

std::string TexteRessource(uint32_t ressource) {
  if (const auto& p = PortAffichageProgrammes().LibelleRessource) return p(ressource);
  TypeRessourceXi r;
  return TRessource::Lire(ressource, r) ? r.nom.Texte() : std::string();
}

std::string TexteRessources(const TCardinalDynArray& ressources) {
  std::string texte;
  // The separator goes before each name but the first; an empty list gives an empty text.
  for (uint32_t r : ressources) texte += (texte.empty() ? "" : ", ") + TexteRessource(r);
  return texte;
}

// The present public of a programme: the groups of the service it holds.
std::string TextePublicProgramme(uint32_t programme) {
  TCardinalDynArray publics;
  RessourcesDuProgramme(programme, false, publics);
  return TexteRessources(publics);
}

void SignalerAssociationProgramme(bool succes, uint32_t matiere, uint32_t programme,
                                  const TCardinalDynArray& publics) {
  const std::string sujet = TexteMatiere(matiere), nom = NomProgramme(programme);
  // The failure text names the public the programme holds at present, not the one that was asked
  // for.
  if (!succes) {
    InformerAssociation(Format(SupAffCoursAssociationImpossibleLeProgrammeEstDejaAssocie_SSSS.Texte(),
                    {TexteRessource(RessourceDuProgramme(programme)), sujet, nom, TextePublicProgramme(programme)}),
             EcranSelectionAffectationImpossible.Texte());
    return;
  }
  // a counts the teaching service's sessions and c the programme's. Equal counts, or c below a,
  // are reported as total; with a at 10 and c at 14 the association is partial and the message
  // receives 4 and 14.
  const int32_t a = NombreSeancesDuService(matiere, RessourceDuProgramme(programme), publics);
  const int32_t c = NombreSeancesDuProgramme(programme);
  if (a == c)
    InformerAssociation(Format(SupAffCoursAssociationTotale_SSS.Texte(), {sujet, nom}), SupAffCoursAffectationReussie.Texte());
  else if (c < a)
    InformerAssociation(Format(SupAffCoursAssociationTotalePlus_SSS.Texte(), {sujet, nom}),
             SupAffCoursAffectationReussie.Texte());
  else
    InformerAssociation(Format(SupAffCoursAssociationPartielle_DDSSS.Texte(), {c - a, c, sujet, nom}),
             FicheSelectionAvecCocheEtDeploieAffectationPartielle.Texte());
}

// The planner asked whether a programme's present service goes; true once
// it went, the refusal shown when the service kept it.
bool OterApresQuestion(const std::string& constat, const TChaineRessource& question, uint32_t programme,
                       const std::string& impossible) {
  // A No leaves the association untouched and shows no further message.
  if (!Demander(constat + "\r\n" + question.Texte(), EcranSelectionAffectationImpossible.Texte())) return false;
  // Echec and Leve are treated alike here: both show the refusal text.
  if (Enlever(programme) == TIssue::Succes) return true;
  InformerAssociation(impossible, SupEditeModificationImpossible.Texte());
  return false;
}

}  // namespace

VT_INSTANCE_STATIQUE(PortAssociationProgramme, TPortAssociationProgramme)

int32_t NombreSeancesDuService(uint32_t matiere, uint32_t ressource, const TCardinalDynArray& publics) {
  if (!XiCours) return 0;
  // As sets, the two publics compare without regard to order or duplicates.
  const std::set<uint32_t> cible(publics.begin(), publics.end());
  std::set<uint32_t> cours;
  TCours::CoursPlacesDeLaMatiere(matiere, cours);
  TPositionXi position(XiCours);
  int32_t seances = 0;
  for (uint32_t n : cours) {
    TypeCoursXi c;
    if (!TCours::Lire(n, c)) continue;
    // Counted week by week, because the resource and the classes may differ from one week to
    // another: a course on weeks 3, 4 and 5 adds at most 3.
    for (int32_t s = 1; s <= 52; ++s) {
      if (!c.domaineCours.semaines.Contient(s)) continue;
      // The domain is reduced to the single week s, so a week without the resource is not counted.
      if (!RessourcePresenteDansCoursSurDomaine(ressource, n, true, false, TypeDomaineHebdomadaire::Plage(s, s).EnEntier64()))
        continue;
      std::set<uint32_t> classes;
      TCours::ClassesSurSemaine(n, s, classes);
      // The classes must match exactly: for a public of 7 and 9, a week with 7 alone or with 7, 9
      // and 12 adds nothing.
      if (classes == cible) ++seances;
    }
  }
  return seances;
}

bool AssocierProgrammeAuService(uint32_t matiere, const TCardinalDynArray& publics,
                                const TCardinalDynArray& professeurs, uint32_t programme) {
  // Each present association is taken off at most once: a service that
  // answers success but keeps it, or refuses again, ends the routine rather
  // than asking the planner the same question forever.
  std::set<uint32_t> enleves;
  // Lets the programme be freed from its own teaching service once only; a second raise then ends
  // in the failure message.
  bool programmeLibere = false;
  const uint32_t proprietaire = RessourceDuProgramme(programme);
  // A turn starts again only after a new number has entered enleves or programmeLibere has become
  // true. For example, turn one takes off programme 12, turn two raises and frees the requested
  // programme, and turn three tries the association again.
  for (;;) {
    // Tested before any question or removal, so an empty public costs no existing association.
    if (publics.empty()) {
      InformerAssociation(SupAffCoursPublicVide.Texte(), SupEditeModificationImpossible.Texte());
      return false;
    }
    if (const uint32_t present = ProgrammeDuServicePourLaRessource(proprietaire, professeurs, matiere, publics)) {
      // These texts are built before the removal, since the public is read from the teaching
      // service the programme still holds.
      const std::string sujet = TexteMatiere(matiere), nom = NomProgramme(present),
                        publicPresent = TextePublicProgramme(present);
      const std::string impossible =
          Format(SupAffCoursDesassociationImpossibleLeServiceEstDejaassocie_SSSS.Texte(),
                 {TexteRessource(RessourceDuProgramme(present)), sujet, nom, publicPresent});
      // The same programme found again means its removal had no effect, although the call answered
      // success.
      if (enleves.count(present)) {
        InformerAssociation(impossible, SupEditeModificationImpossible.Texte());
        return false;
      }
      enleves.insert(present);
      if (!OterApresQuestion(Format(SupAffCoursAssociationImpossibleLeServiceEstDejaassocie_SSSS.Texte(),
                                    {nom, sujet, nom, publicPresent}),
                             SupAffCoursQuestionRemplacerProgrammeAssocie, present, impossible))
        return false;
      // Back to the top to look for another programme on the same teaching service before trying
      // the association.
      continue;
    }
    const TIssue issue = Associer(programme, publics, professeurs, matiere);
    // Success and a plain failure both end the routine with their message; only a raised call goes
    // on to free the programme.
    if (issue != TIssue::Leve) {
      SignalerAssociationProgramme(issue == TIssue::Succes, matiere, programme, publics);
      return issue == TIssue::Succes;
    }
    // Refused: the programme holds another service.
    const std::string sujet = TexteMatiere(matiere), nom = NomProgramme(programme);
    const std::string libelle = TexteRessource(proprietaire), publicPresent = TextePublicProgramme(programme);
    if (programmeLibere) {
      SignalerAssociationProgramme(false, matiere, programme, publics);
      return false;
    }
    programmeLibere = true;
    // The question is about the requested programme itself this time, not about one found on the
    // teaching service. After a successful removal the loop resumes with its first checks.
    if (!OterApresQuestion(Format(SupAffCoursAssociationImpossibleLeProgrammeEstDejaAssocie_SSSS.Texte(),
                                  {libelle, sujet, nom, publicPresent}),
                           SupAffCoursDesassociationImpossibleLeProgrammeEstDejaAssocie, programme,
                           Format(SupAffCoursDesassociationImpossibleLeServiceEstDejaassocie_SSSS.Texte(),
                                  {libelle, sujet, nom, publicPresent})))
      return false;
  }
}

bool DissocierServiceDuProgramme(uint32_t enseignant, uint32_t matiere, const TCardinalDynArray& publics,
                                 const TCardinalDynArray& professeurs) {
  const uint32_t present = ProgrammeDuServicePourLaRessource(enseignant, professeurs, matiere, publics);
  // Nothing to take off counts as done, so the caller gets true without any service call.
  if (!present) return true;
  // No question is put here, unlike in AssocierProgrammeAuService, so a caller that wants the
  // user's agreement must get it beforehand.
  if (Enlever(present) == TIssue::Succes) return true;
  InformerAssociation(Format(SupAffCoursDesassociationImpossibleLeServiceEstDejaassocie_SSSS.Texte(),
                             {TexteRessource(RessourceDuProgramme(present)), TexteMatiere(matiere), NomProgramme(present),
                              TextePublicProgramme(present)}),
                      SupEditeModificationImpossible.Texte());
  return false;
}

}  // namespace vt
