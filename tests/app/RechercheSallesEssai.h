#pragma once
// What the free-room search's program tests share: the search opened from a
// tab's strip, and a course made by the course service for the case at hand
// shown in the course list and clicked there.

#include <QTest>

#include "data/cours/EnregistrementCours.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "domain/acces/AccesCours.h"
#include "domain/relations/SupRelationCours.h"
#include "screens/planning/plannings/RechercheSallesLibres.h"
#include "screens/planning/rules/VisibiliteDroitsCours.h"
#include "tests/app/ListeProfesseursEssai.h"

namespace vt::essai {

class RechercheSallesEssai : public ListeProfesseurs {
 protected:
  // The search opened from that tab of the main window.
  TFicRechercheSallesLibres* OuvrirRecherche(const char* onglet) {
    if (!CliquerAffichage("RESERVATIONSALLE", onglet)) return nullptr;
    if (!QTest::qWaitFor([] { return TFicRechercheSallesLibres::Instance() &&
                                     TFicRechercheSallesLibres::Instance()->isVisible(); }, 5000))
      return nullptr;
    return TFicRechercheSallesLibres::Instance();
  }
  // The course's first teacher, 0 for none.
  static uint32_t ProfesseurDuCours(uint32_t cours) {
    uint32_t professeur = 0;
    ParcourirRelationsDuCours(
        cours,
        [&] {
          if (TRessource::Genre(RelationCoursCourante().ressource) == TypeGenreRessource::Professeur)
            professeur = RelationCoursCourante().ressource;
          return professeur != 0;
        },
        true);
    return professeur;
  }
  // A course the service made is neither marked on the displayed weeks nor
  // extracted: the program marks it, every course is shown, and its row is
  // clicked. False when the list does not show it.
  bool ChoisirCoursFait(uint32_t cours) {
    if (!XiLire(XiCours, cours)) return false;
    MettreAJourVisibiliteCoursEtFils();
    if (!ecran_->AfficherParNom("PRINCIPAL.COURS.LISTE")) return false;
    Attendre();
    QAction* tout = Commande("CmdToutExtraireCours");
    if (!tout) return false;
    tout->trigger();
    Attendre();
    for (int rang = 1; rang <= 12; ++rang) {
      ChoisirCours(rang);
      if (FicheCours().Cours.Nombre == 1 && IndiceA(FicheCours().Cours, 1) == cours) return true;
    }
    return false;
  }
};

}  // namespace vt::essai
