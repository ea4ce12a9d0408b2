/*
 * Delivers a change to subscribers by topic text: the words are joined into a string, checked
 * against the disabled beginnings, then looked up once whole and once for each shorter beginning.
 * Table changes enter through a filter on registered tables and on the base's internal processing.
 * Callbacks run synchronously inside the publishing call.
 */
#include "database/transactions/Publisher.h"

#include <iostream>

#include "database/stores/NetXi.h"
#include "database/transactions/NetBaseTrans.h"
#include "foundation/object/InstanceStatique.h"

namespace vt {

namespace {

VT_INSTANCE_STATIQUE(Sortie, TSortieDebogueur)

}  // namespace

TSortieDebogueur InstallerSortieDebogueur(TSortieDebogueur sortie) { return std::exchange(Sortie(), std::move(sortie)); }

void EcrireSortieDebogueur(const std::string& ligne) {
  if (Sortie()) Sortie()(ligne);
  else std::cerr << ligne << '\n';
}

std::string TPublisher::Joindre(const TMotsSujet& mots) {
  std::string sujet;
  for (const std::string& mot : mots) {
    sujet += mot;
    sujet += '.';
  }
  return sujet;
}

void TPublisher::Publier(const TMotsSujet& mots, const void* charge) {
  const std::string sujet = Joindre(mots);
  const std::string ligne = Trace ? ClassName() + " -> " + sujet : std::string();
  // The set is sorted and a beginning never sorts after the text it begins, so the first greater
  // entry ends the search. The final dot keeps "NETXI.A." from disabling "NETXI.AB.".
  for (const std::string& prefixe : desactives_) {
    if (prefixe > sujet) break;
    if (sujet.starts_with(prefixe)) {
      if (Trace) EcrireSortieDebogueur(ligne + " *désactivé*");
      return;
    }
  }
  if (Trace) EcrireSortieDebogueur(ligne);

  Appeler(sujet, {}, charge);
  // Then the subscribers of each shorter beginning, the longest first.
  for (size_t n = mots.size(); n-- > 0;) {
    // For A, B, C this calls "A.B." with C left, "A." with B and C, then the empty topic with all
    // three.
    TMotsSujet debut(mots.begin(), mots.begin() + ptrdiff_t(n));
    TMotsSujet restants(mots.begin() + ptrdiff_t(n), mots.end());
    Appeler(Joindre(debut), restants, charge);
  }
}

void TPublisher::Appeler(const std::string& sujet, const TMotsSujet& restants, const void* charge) {
  auto [debut, fin] = abonnements_.equal_range(sujet);
  // A subscriber may subscribe or unsubscribe: call a copy.
  std::vector<TAbonne> abonnes;
  for (auto i = debut; i != fin; ++i) abonnes.push_back(i->second.abonne);
  for (const TAbonne& abonne : abonnes) {
    try {
      abonne(*this, restants, charge);
    } catch (...) {
      // A failing subscriber must not stop the change being published.
    }
  }
}

uint64_t TPublisher::Abonner(const TMotsSujet& mots, TAbonne abonne) {
  // Numbers start at 1, so 0 is free to mean no subscription.
  abonnements_.emplace(Joindre(mots), Abonnement{++dernierNumero_, std::move(abonne)});
  return dernierNumero_;
}

void TPublisher::Desabonner(uint64_t numero) {
  for (auto i = abonnements_.begin(); i != abonnements_.end(); ++i)
    if (i->second.numero == numero) {
      abonnements_.erase(i);
      return;
    }
}

const char* NomChangementTable(uint8_t genre) {
  static const char* const noms[] = {"NotifGenerique",    "AvantCreation",     "ApresCreation",   "AvantModification",
                                     "ApresModification", "AvantSuppression", "ApresSuppression"};
  return genre < std::size(noms) ? noms[genre] : "";
}

void TPublisherStd::PublierModificationTable(TNetXi* table, uint8_t genre, const void* charge, uint32_t numero) {
  if (!tables_.contains(table)) return;
  if (base_ && base_->TraitementInterne()) return;
  TMotsSujet mots{"NETXI", table->Nom()};
  // Kind 2 on article 12 of table T gives "NETXI.T.ApresCreation.12."; kind 0 with a number still
  // adds its name, which keeps the number in fourth place.
  if (genre != 0 || numero != 0) mots.emplace_back(NomChangementTable(genre));
  if (numero != 0) mots.push_back(std::to_string(numero));
  Publier(mots, charge);
}

}  // namespace vt
