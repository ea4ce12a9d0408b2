/*
 * Drives the calendar and civility contracts, then reads the stored rows straight from the tables,
 * so that a service is judged by what it wrote and not only by its answer. The records come from
 * the creators of TTestServiceVT, and Exiger raises a refusal given as a result. The deletion
 * tests first attach the record to others, then delete it and look at what became of those
 * references. TearDown verifies the whole base after each test, so a reference left dangling may
 * fail a test whose own checks passed.
 */
#include "diagnostics/servicetests/rules/TestServiceVT_Calendrier.h"

#include "data/calendrier/SupCalendrier.h"
#include "data/civilites/SupCivilite.h"
#include "data/ressources/TableRessources.h"
#include "database/model/Possede.h"
#include "services/contrats/ServiceVT_Calendrier.h"
#include "services/contrats/ServiceVT_Civilite.h"
#include "services/contrats/ServiceVT_PersonnalisationCursus.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "services/contrats/ServiceVT_Ressource.h"

namespace vt {

namespace {

// The weeks as a bare 64-bit mask, both ends included, in the form in which the periods are set
// and compared below.
uint64_t Semaines(int premiere, int derniere) { return TypeDomaineHebdomadaire::Plage(premiere, derniere).Semaines(); }

}  // namespace

void TTestServiceCalendrier::TesterCreer() {
  IPtr<IServiceCalendrier> service = ServiceCalendrier();
  const std::string nom = Mot(30);
  uint32_t cree = 0;
  EtapeCreation([&] {
    // EtapeCreation catches everything, so a failed Check in this step is also reported as
    // "Création simple impossible".
    Exiger(service->Creer(nom, 1, cree));
    Check(Existe("CALENDRIER", cree));
  });
  EtapeRefusee("Doublon non déclenché", [&] {
    uint32_t doublon = 0;
    // Only the name is repeated: the second argument is now the number of the first calendar, so
    // the refusal is expected for the name and not for an identical call.
    Exiger(service->Creer(nom, cree, doublon));
  });
}

void TTestServiceCalendrier::TesterModifier() {
  const uint32_t n = NouveauCalendrier();
  TypeCalendrierXi c{};
  // The whole record is sent back, so it is read first: the fields that this test leaves alone
  // keep their stored values.
  Lire("CALENDRIER", n, &c);
  // The ranges overlap on purpose of the check: week 5 is in the first, second, fourth and fifth
  // periods. Were NombreMaxPeriodes above five, the remaining periods would be zero, thus without
  // weeks, and still be compared.
  const uint64_t periodes[NombreMaxPeriodes] = {Semaines(1, 5), Semaines(5, 10), Semaines(10, 15), Semaines(1, 15),
                                               Semaines(1, 52)};
  c.Libelle.Definir("toto");
  for (int i = 0; i < NombreMaxPeriodes; ++i) {
    c.Periodes[i] = periodes[i];
    c.LibellesPeriodes[i].Definir("PPP " + std::to_string(i + 1));
  }
  // The record goes in through an untyped pointer, so the compiler cannot check that its type is
  // the layout of the table named beside it.
  TPossede<TObjetNetArticle> article(Nouveau<TObjetNetArticle>(std::string("CALENDRIER"), static_cast<const void*>(&c)));
  article->SetCollecte(false);
  Exiger(ServiceCalendrier()->Modifier(n, article.get()));
  TypeCalendrierXi lu{};
  Lire("CALENDRIER", n, &lu);
  bool egal = lu.Libelle.Octets() == "toto";
  for (int i = 0; i < NombreMaxPeriodes; ++i) {
    // Only the week bits are compared, as a stored period may carry other bits that the expected
    // mask lacks.
    egal = egal && (uint64_t(lu.Periodes[i]) & TypeDomaineHebdomadaire::MasqueSemaines) == periodes[i];
    egal = egal && lu.LibellesPeriodes[i].Octets() == "PPP " + std::to_string(i + 1);
  }
  Check(egal);
}

void TTestServiceCalendrier::TesterModifierLibelle() {
  GarderModification([&] {
    const uint32_t premier = NouveauCalendrier();
    const uint32_t second = NouveauCalendrier();
    // Both calendars exist before the change, so the refusal on the second cannot come from an
    // unknown number.
    ModifierTexteUnique("CALENDRIER", premier, second, 30, Operation(ServiceCalendrier(), &IServiceCalendrier::ModifierLibelle),
                        &TypeCalendrierXi::Libelle);
  });
}

void TTestServiceCalendrier::TesterSupprimer() {
  GarderSuppression([&] {
    const uint32_t calendrier = NouveauCalendrier();
    const uint32_t classe = NouvelleClasse();
    Exiger(ServiceRessource()->ModifierCalendrier(classe, calendrier));
    const uint32_t apport = NouvelApportMatiere();
    uint32_t personnalisation = 0;
    // The calendar now has two users, the class and this customisation. Its deletion must treat
    // them differently: the class stays and goes back to the default calendar, the customisation
    // is deleted.
    Exiger(ServicePersonnalisationCursus()->CreerOuModifier(classe, apport, calendrier, 1, personnalisation));
    Exiger(ServiceCalendrier()->Supprimer(calendrier));
    Check(!Existe("CALENDRIER", calendrier), "Référence LNumeroCalendrier non supprimée");
    TypeRessourceXi r{};
    Check(Existe("RESSOURCE", classe), "Référence NumeroCalendrier non affectée au défaut");
    Lire("RESSOURCE", classe, &r);
    Check(uint32_t(r.groupe.calendrier) == NumeroCalendrierParDefaut(),
          "Référence NumeroCalendrier non affectée au défaut");
    Check(!Existe("RELATIONAPPORTPERIODE", personnalisation), "Référence LNoCree non supprimée");
  });
}

void TTestServiceCivilite::TesterCreer() {
  IPtr<IServiceCivilite> service = ServiceCivilite();
  const std::string nom = Mot(5);
  // The name is drawn outside the lambda, which runs twice: drawn inside, the second call would
  // send another word and there would be no duplicate to refuse.
  EtapesCreationEtDoublon("CIVILITE", [&](uint32_t& n) { return service->Creer(nom, n); });
}

void TTestServiceCivilite::TesterModifierNom() {
  GarderModification([&] {
    const uint32_t premiere = NouvelleCivilite();
    const uint32_t seconde = NouvelleCivilite();
    ModifierTexteUnique("CIVILITE", premiere, seconde, 5, Operation(ServiceCivilite(), &IServiceCivilite::ModifierNom),
                        &TypeCiviliteXi::Nom);
  });
}

void TTestServiceCivilite::TesterSupprimer() {
  GarderSuppression([&] {
    const uint32_t civilite = NouvelleCivilite();
    const uint32_t professeur = NouvelleRessource();
    Exiger(ServiceProfesseur()->ModifierCivilite(professeur, civilite));
    Exiger(ServiceCivilite()->Supprimer(civilite));
    Check(!Existe("CIVILITE", civilite), "Référence LNumeroCivilite non supprimée");
    Check(Existe("RESSOURCE", professeur), "Référence NumeroCivilite non affectée au défaut");
    TypeRessourceXi r{};
    Lire("RESSOURCE", professeur, &r);
    // The teacher must outlive its civility and fall back to the empty one; the deleted number
    // still in the field would fail here.
    Check(uint32_t(r.prof.civilite) == NumeroCiviliteVide(), "Référence NumeroCivilite non affectée au défaut");
  });
}

}  // namespace vt
