/*
 * Supplies the column set of the course list, either the built-in one or that of an installed
 * provider. Each column carries a function that turns a course number into its cell text. Texts
 * that depend on the current course record go through SurCours, while the teacher, public and room
 * texts are given the course number directly.
 */
#include "screens/courses/liste/ColonnesListeCours.h"

#include "data/cours/EnregistrementCours.h"
#include "base/temps/Grille.h"
#include "database/xi/Xi.h"
#include "domain/cours/Cours.h"
#include <cstdio>
#include "domain/textes/TextesCours.h"
#include "foundation/text/Textes.h"
#include "ui/grid/ports/PortsGrilleCours.h"

namespace vt {

VT_TEXTE(EcrListeCoursEtatEnEchec, "En échec")
VT_TEXTE(EcrListeCoursEtatImpose, "Verrouillé")
VT_TEXTE(EcrListeCoursEtatPose, "Placé")
VT_TEXTE(EcrListeCoursEtatAPoser, "A placer")
VT_TEXTE(EcrListeCoursEtatNonPlacable, "Non plaçable")

namespace {

std::string TexteEtat(uint8_t etat) {
  // A state's value is its position in this table, so the order of the entries must not change.
  static const TChaineRessource* textes[] = {&EcrListeCoursEtatEnEchec, &EcrListeCoursEtatImpose,
                                             &EcrListeCoursEtatPose, &EcrListeCoursEtatAPoser,
                                             &EcrListeCoursEtatNonPlacable};
  // The top bit is dropped before the lookup: 0x82 becomes 2 and reads "Placé". A value of 5 or
  // more gives an empty text.
  etat &= 0x7F;
  return etat < 5 ? textes[etat]->Texte() : std::string();
}

TFournisseurColonnesCours& Fournisseur() {
  // Built on the first call and kept for the whole run; it stays empty until a provider is
  // installed.
  static TFournisseurColonnesCours f;
  return f;
}

// The course made current for the texts that read the current record;
// the cursor is given back afterwards.
template <class F>
std::string SurCours(uint32_t cours, F&& f) {
  // The push and the pop must stay paired, so the test for a missing table comes before both. f
  // runs only if the record was read, otherwise CoursCourant would not be the course asked for.
  if (!XiCours) return {};
  XiEmpiler(XiCours);
  std::string t = XiLire(XiCours, cours) ? f() : std::string();
  XiDepiler(XiCours);
  return t;
}

std::vector<TColonneListeCours> ColonnesDeBase() {
  return {
      {"ColCoursEtat", "SupConstEtat1", "Etat", 80,
       [](uint32_t c) { return SurCours(c, [] { return TexteEtat(CoursCourant().etat); }); }},
      {"ColCoursDuree", "SupConstDurée2", "Durée", 50,
       [](uint32_t c) {
         return SurCours(c, [] {
           const uint32_t pph = PlacesParHeure();
           const uint32_t d = CoursCourant().duree;
           if (!pph) return std::to_string(d);
           // The duration is counted in places: 6 places at 4 per hour make 90 minutes, shown
           // "1h30". With no places per hour the raw count is shown, which also avoids dividing by
           // zero.
           const uint32_t minutes = d * 60 / pph;
           char t[16];
           std::snprintf(t, sizeof t, "%uh%02u", minutes / 60, minutes % 60);
           return std::string(t);
         });
       }},
      {"ColCoursMatiere", "SupConstMatière2", "Matière", 160,
       [](uint32_t c) { return SurCours(c, [] { return LibelleMatiereBloc(CoursCourant().matiere, 0); }); }},
      {"ColCoursProf", "SupConstEnseignant1", "Enseignant", 160,
       [](uint32_t c) { return TexteEnseignantsCours(c, DomainePlein.Semaines(), 0); }},
      {"ColCoursClasse", "SupConstDiplome2", "Diplôme", 140,
       [](uint32_t c) { return TextePublicsCours(c, DomainePlein.Semaines(), 0, 0); }},
      {"ColCoursSalle", "SupConstSalle1", "Salle", 100,
       [](uint32_t c) { return TexteSallesCours(c, DomainePlein.Semaines(), 0, false); }},
      {"ColCoursJourHeure", "SupConstPlace1", "Place", 120,
       [](uint32_t c) { return SurCours(c, [] { return TTextesCours::TexteJourHeure(true); }); }},
  };
}

}  // namespace

std::vector<TColonneListeCours> ColonnesListeCours() {
  // A provider replaces the whole set and is called anew each time; installing an empty function
  // brings the built-in columns back.
  return Fournisseur() ? Fournisseur()() : ColonnesDeBase();
}

void InstallerColonnesListeCours(TFournisseurColonnesCours fournisseur) { Fournisseur() = std::move(fournisseur); }

QString TitreColonneCours(const TColonneListeCours& c) {
  const std::string t = TraduireCle(c.CleTitre);
  return QString::fromStdString(t.empty() ? std::string(c.TitreParDefaut) : t);
}

}  // namespace vt
