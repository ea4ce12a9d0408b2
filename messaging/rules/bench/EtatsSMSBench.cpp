// Speed of storing the states of a gateway answer: 10,000 state lines
// written back into the 10,000 stored SMS they name (each found by its
// identifier, then changed through the SMS service). The baseline, in the
// same run, is the 10,000 look-ups of the identifiers alone.
//
// Run it in a build of RelWithDebInfo or Release, pinned to a core:
//   taskset -c 3 build/messaging/rules/bench_messaging_etats_sms

#include <cstdio>
#include <string>

#include "base/temps/Jours.h"
#include "data/commun/bench/BaseDeBanc.h"
#include "data/familles/bench/TablesElevesDeBanc.h"
#include "data/commun/bench/MedianeDeBanc.h"
#include "data/eleves/SupEleve.h"
#include "data/sms/SupSMS.h"
#include "messaging/rules/EnvoiSMS.h"
#include "services/impl/ImplServiceVT_SMS.h"
#include "services/impl/ImplServiceVT_SMSType.h"

namespace vt {
namespace {
constexpr uint32_t SMSDuBanc = 10'000;
}  // namespace
}  // namespace vt

int main() {
  using namespace vt;
  banc::EnregistrerTablesElevesDeBanc();
  EnregistrerTablesSMS();
  banc::TBaseVideDeBanc banc("Banc.vlt");
  // The SMS services of the base, through which the states are written.
  auto* proxies = banc.base->ListeProxiesServices();
  IPtr<IInterface> services[2] = {
      IPtr<IInterface>(static_cast<IServiceSMSType*>(Nouveau<TServiceSMSType>(proxies, banc.base.get()))),
      IPtr<IInterface>(static_cast<IServiceSMS*>(Nouveau<TServiceSMS>(proxies, banc.base.get())))};
  TypeTabSMS lignes(SMSDuBanc);
  const TDateTime debut = EncoderDate(2026, 3, 9);
  for (uint32_t i = 0; i < SMSDuBanc; ++i) {
    TypeLigneSMS& l = lignes[i];
    l.Identifiant = CreerIdentifiantSMS(int32_t(i % 1000), debut + (i / 1000) / 86400.0);
    l.Telephone = "+33600000000";
    l.Texte = "Rappel";
    uint32_t n = 0;
    if (!TSMSEnvoye::Creer(l.Identifiant, 1, true, debut, 0, 0, l.Telephone, l.Texte, n)) {
      std::fprintf(stderr, "SMS %u not stored\n", i);
      return 1;
    }
  }
  int tour = 0;
  const double etats = banc::Mediane(7, [&] {
    ++tour;
    for (auto& l : lignes) {
      l.CodeStatut = tour % 2 ? 0 : -1;
      l.Cout = 0.065;
    }
    if (!TSMSEnvoye::EnregistrerEtats(lignes)) std::fprintf(stderr, "states not stored\n");
  });
  uint32_t trouves = 0;
  const double base = banc::Mediane(7, [&] {
    trouves = 0;
    for (const auto& l : lignes) trouves += TSMSEnvoye::NumeroDeIdentifiant(l.Identifiant) != 0;
  });
  if (trouves != SMSDuBanc) {
    std::fprintf(stderr, "%u SMS found, %u expected\n", trouves, SMSDuBanc);
    return 1;
  }
  std::printf("states of a %u-line answer stored: %.3f ms\n", SMSDuBanc, etats);
  std::printf("baseline, the %u identifier look-ups alone: %.3f ms\n", SMSDuBanc, base);
  std::printf("ratio %.2fx (target 3x)\n", etats / base);
  return 0;
}
