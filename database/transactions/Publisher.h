#pragma once
// The change publisher of a base. A topic is a list of words, written each
// followed by "."; a table change publishes "NETXI", the table's name, the
// change's name and the article number (the last two when not 0). A
// subscriber to a topic receives that topic (with no remaining words) and
// every longer topic that begins with it (with the words that follow).
// Subscribers are typed callbacks; topics whose beginning is disabled are not
// published.

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/object/Classe.h"

namespace vt {

class TNetBaseTrans;
class TNetXi;

// Where trace lines go (standard error by default).
using TSortieDebogueur = std::function<void(const std::string& ligne)>;
// An empty function puts the default back; answers the previous one.
TSortieDebogueur InstallerSortieDebogueur(TSortieDebogueur sortie);
void EcrireSortieDebogueur(const std::string& ligne);

using TMotsSujet = std::vector<std::string>;

class TPublisher : public TObject {
  VT_CLASSE(TPublisher, TObject)
 public:
  // The publisher, the words of the topic after the subscribed ones, the payload.
  using TAbonne = std::function<void(TPublisher& publisher, const TMotsSujet& motsRestants, const void* charge)>;

  // Calls the subscribers of the topic and of its beginnings: exact
  // subscribers first, then those of ever shorter beginnings. A subscriber
  // that raises does not stop the others.
  void Publier(const TMotsSujet& mots, const void* charge);

  // Answers the subscription's number, for Desabonner.
  uint64_t Abonner(const TMotsSujet& mots, TAbonne abonne);
  void Desabonner(uint64_t numero);
  void ViderAbonnements() { abonnements_.clear(); }
  int32_t NombreAbonnements() const noexcept { return int32_t(abonnements_.size()); }

  // Topics that begin with these words are not published.
  void Desactiver(const TMotsSujet& prefixe) { desactives_.insert(Joindre(prefixe)); }
  void Reactiver(const TMotsSujet& prefixe) { desactives_.erase(Joindre(prefixe)); }

  bool Trace = false;

  static std::string Joindre(const TMotsSujet& mots);

 private:
  struct Abonnement {
    uint64_t numero;
    TAbonne abonne;
  };
  void Appeler(const std::string& sujet, const TMotsSujet& restants, const void* charge);

  std::set<std::string> desactives_;
  std::multimap<std::string, Abonnement> abonnements_;
  uint64_t dernierNumero_ = 0;
};

// The names of the table changes, by kind (0 generic, then before and after
// creation, modification and deletion).
const char* NomChangementTable(uint8_t genre);

class TPublisherStd : public TPublisher {
  VT_CLASSE(TPublisherStd, TPublisher)
 public:
  explicit TPublisherStd(TNetBaseTrans* base) : base_(base) {}

  // Tables publish their changes only once registered here.
  void AjouterTable(TNetXi* table) { tables_.insert(table); }
  void RetirerTable(TNetXi* table) { tables_.erase(table); }
  // Publishes the table topic, unless the table does not publish or the
  // base's journal is suspended.
  void PublierModificationTable(TNetXi* table, uint8_t genre, const void* charge, uint32_t numero);

 private:
  TNetBaseTrans* base_;
  std::set<TNetXi*> tables_;
};

}  // namespace vt
