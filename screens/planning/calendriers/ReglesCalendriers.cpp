/*
 * Holds the rules for reading and changing calendars, between the editor page and the calendar
 * service. Reads go to the XiCalendrier table; changes are checked here, then go through the
 * function slots of ServicesCalendrier. InstallerServicesCalendrier must have filled these first,
 * since a change fails on an empty slot. The default calendar is the one stored with an empty
 * name, which is why no other may be given one.
 */
#include "screens/planning/calendriers/ReglesCalendriers.h"

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "data/joursferies/SupJourFerie.h"
#include "database/stores/FluxSerialisable.h"
#include "database/xi/Xi.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/text/MethodesMathematique.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_Calendrier.h"
#include "ui/lists/logic/LogiqueCalendriers.h"

namespace vt {
using namespace ecrcalen;

namespace {

constexpr int32_t IndexCalendrierNom = 3;
constexpr size_t LongueurNom = 30, LongueurLibelle = 12;

std::string SansBlancsFinals(std::string s) {
  // For an empty or all-blank text the search gives npos, and npos + 1 wraps to 0, so the whole
  // text is erased.
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// Cut to a count of characters, never inside one.
std::string Couper(const std::string& s, size_t caracteres) {
  size_t n = 0, i = 0;
  for (; i < s.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. Cutting "été" (5
    // bytes) to 2 characters stops at byte 3, the start of the second "é", and keeps "ét".
    if ((uint8_t(s[i]) & 0xC0) != 0x80) {
      if (n == caracteres) break;
      ++n;
    }
  }
  return s.substr(0, i);
}

// sauf is the calendar being renamed, which may keep its own name; 0 leaves none out. The
// comparison is exact, so case counts.
bool NomPris(const std::string& nom, uint32_t sauf) {
  for (uint32_t n : CalendriersParNom()) {
    TypeCalendrierXi c{};
    if (n != sauf && LireCalendrier(n, c) && c.Libelle.Texte() == nom) return true;
  }
  return false;
}

}  // namespace

VT_INSTANCE_STATIQUE(ServicesCalendrier, TypeServicesCalendrier)

std::vector<uint32_t> CalendriersParNom() {
  std::vector<uint32_t> r;
  if (!XiCalendrier) return r;
  // The walk moves the table's current record, so it runs between a push and a pop; a return added
  // inside the loop would skip the pop.
  XiEmpiler(XiCalendrier);
  for (bool ok = XiPremier(XiCalendrier, IndexCalendrierNom); ok; ok = XiSuivant(XiCalendrier, IndexCalendrierNom))
    r.push_back(XiArticleCourant(XiCalendrier));
  XiDepiler(XiCalendrier);
  return r;
}

bool LireCalendrier(uint32_t calendrier, TypeCalendrierXi& c) {
  // Number 0 and a null table answer false, so callers need not test for them first.
  return XiCalendrier && calendrier && XiLireDans(XiCalendrier, calendrier, &c);
}

bool EstCalendrierParDefaut(uint32_t calendrier) {
  TypeCalendrierXi c{};
  return LireCalendrier(calendrier, c) && c.Libelle.Texte().empty();
}

uint32_t CalendrierDuSelecteur() {
  TypeCalendrierXi c{};
  // A choice that can no longer be read gives way to the first calendar in name order, or to 0
  // when there is none.
  if (const uint32_t choisi = ParametresUtilisateur().CalendrierCourant(); LireCalendrier(choisi, c)) return choisi;
  const std::vector<uint32_t> calendriers = CalendriersParNom();
  return calendriers.empty() ? 0 : calendriers.front();
}

TypeDomaineHebdomadaire SemainesAvecJourFerie() {
  // Week n runs from the base's first date + 7 (n - 1), whatever its weekday.
  TypeDomaineHebdomadaire semaines;
  if (!XiJourFerie || NombreEnregistrements(XiJourFerie) == 0) return semaines;
  const TDateTime premiere = TTempsVT::PremiereDate();
  // Week 3, for example, covers days 14 to 20 after the first date; one holiday is enough, so the
  // days after it are not tested.
  for (int32_t n = 1; n <= 52; ++n)
    for (int32_t jour = 0; jour < 7; ++jour)
      if (EstJourFerie(premiere + 7.0 * (n - 1) + jour)) {
        semaines.Inclure(n);
        break;
      }
  return semaines;
}

std::string NomAfficheCalendrier(uint32_t calendrier) {
  TypeCalendrierXi c{};
  if (!LireCalendrier(calendrier, c)) return {};
  return c.Libelle.Texte().empty() ? Calendriers_Defaut.Texte() : c.Libelle.Texte();
}

std::string LibellePeriode(const TypeCalendrierXi& c, int k) {
  // k counts from 1 to 5. An empty label is shown as the general period text and its number.
  const std::string l = c.LibellesPeriodes[k - 1].Texte();
  return l.empty() ? Calendriers_PeriodeN.Texte() + " " + std::to_string(k) : l;
}

uint32_t NommerCalendrier(uint32_t calendrier, const std::string& saisi, TypeRefusCalendrier& refus) {
  refus = TypeRefusCalendrier::Aucun;
  if (calendrier && EstCalendrierParDefaut(calendrier)) {
    refus = TypeRefusCalendrier::Defaut;
    return 0;
  }
  // Trimmed and cut before the test, so that what is compared is the name that would be stored:
  // two entries that differ only after 30 characters clash.
  const std::string nom = Couper(SansBlancsFinals(saisi), LongueurNom);
  // The empty name belongs to the default calendar; a name in use is refused.
  if (nom.empty() || NomPris(nom, calendrier)) {
    refus = TypeRefusCalendrier::NomPris;
    return 0;
  }
  const TypeServicesCalendrier& s = ServicesCalendrier();
  if (!calendrier) {
    const uint32_t cree = s.Creer ? s.Creer(nom, 0) : 0;
    if (!cree) refus = TypeRefusCalendrier::NomPris;
    return cree;
  }
  if (!s.ModifierLibelle || !s.ModifierLibelle(calendrier, nom)) {
    refus = TypeRefusCalendrier::NomPris;
    return 0;
  }
  return calendrier;
}

uint32_t DupliquerCalendrier(uint32_t modele, TypeRefusCalendrier& refus) {
  refus = TypeRefusCalendrier::Aucun;
  TypeCalendrierXi c{};
  if (!LireCalendrier(modele, c) || !ServicesCalendrier().Creer) return 0;
  bool libre = false;
  TNomCopie noms;
  noms.Initialiser(c.Libelle.Texte().empty() ? Calendriers_Defaut.Texte() : c.Libelle.Texte(), false, 100,
                   int32_t(LongueurNom));
  // Names in use are passed over, and when the service refuses a free one the next is tried. libre
  // records that one was free, so refus says NomPris only if none was and stays Aucun when the
  // service did the refusing.
  while (!noms.EstEpuise()) {
    const std::string nom = noms.Suivant();
    if (nom.empty()) break;
    if (NomPris(nom, 0)) continue;
    libre = true;
    if (const uint32_t copie = ServicesCalendrier().Creer(nom, modele)) return copie;
  }
  if (!libre) refus = TypeRefusCalendrier::NomPris;
  return 0;
}

bool ModifierPeriodeCalendrier(uint32_t calendrier, int k, uint64_t semaines, TypeRefusCalendrier& refus) {
  refus = TypeRefusCalendrier::Aucun;
  TypeCalendrierXi c{};
  if (k < 1 || k > 5 || !LireCalendrier(calendrier, c)) return false;
  // Changed in a local copy, so a refusal stores nothing. The test below covers the five periods:
  // period 2 may be emptied while another still holds a week from 1 to 52.
  c.Periodes[k - 1] = semaines & TypeDomaineHebdomadaire::MasqueSemaines;
  bool semaine = false;
  for (int i = 0; i < 5; ++i) semaine = semaine || (c.Periodes[i] & TypeDomaineHebdomadaire::Plage(1, 52).Semaines());
  if (!semaine) {
    refus = TypeRefusCalendrier::VideInterdit;
    return false;
  }
  return ServicesCalendrier().Modifier && ServicesCalendrier().Modifier(calendrier, c);
}

bool ModifierLibellesPeriodes(uint32_t calendrier, const std::array<std::string, 5>& libelles) {
  TypeCalendrierXi c{};
  if (!LireCalendrier(calendrier, c)) return false;
  for (int i = 0; i < 5; ++i) c.LibellesPeriodes[i].Definir(Couper(SansBlancsFinals(libelles[size_t(i)]), LongueurLibelle));
  return ServicesCalendrier().Modifier && ServicesCalendrier().Modifier(calendrier, c);
}

bool SupprimerCalendrier(uint32_t calendrier, TypeRefusCalendrier& refus) {
  refus = TypeRefusCalendrier::Aucun;
  // Tested before the service is called, so the default calendar never reaches it.
  if (EstCalendrierParDefaut(calendrier)) {
    refus = TypeRefusCalendrier::Defaut;
    return false;
  }
  if (!ServicesCalendrier().Supprimer || !ServicesCalendrier().Supprimer(calendrier)) return false;
  // A deleted calendar must not stay the one the week selector offers; one
  // the planner kept (he answered no, or it is in use) stays his choice.
  if (ParametresUtilisateur().CalendrierCourant() == calendrier) ParametresUtilisateur().DefinirCalendrierCourant(0);
  return true;
}

void InstallerServicesCalendrier() {
  TypeServicesCalendrier& s = ServicesCalendrier();
  // The service is fetched at each call, and an Exception from the fetch or from the call itself
  // becomes a plain false.
  auto appeler = [](auto&& appel) {
    try {
      IPtr<IServiceCalendrier> service = ServiceCalendrier();
      return appel(*service);
    } catch (const Exception&) {
      return false;
    }
  };
  s.Creer = [appeler](const std::string& nom, uint32_t modele) {
    uint32_t cree = 0;
    appeler([&](IServiceCalendrier& c) { return EstSucces(c.Creer(nom, modele, cree).get()); });
    if (cree && XiCalendrier) XiLire(XiCalendrier, cree);
    return cree;
  };
  s.Modifier = [appeler](uint32_t n, const TypeCalendrierXi& c) {
    return appeler([&](IServiceCalendrier& service) {
      // article is local and built on the address of c, so the answer is waited for with get()
      // before the lambda returns.
      TObjetNetArticle article(std::string("CALENDRIER"), static_cast<const void*>(&c));
      return EstSucces(service.Modifier(n, &article).get());
    });
  };
  s.ModifierLibelle = [appeler](uint32_t n, const std::string& nom) {
    return appeler([&](IServiceCalendrier& c) { return EstSucces(c.ModifierLibelle(n, nom).get()); });
  };
  s.Supprimer = [](uint32_t n) { return SupprimerCalendriers({n}); };
}

}  // namespace vt
