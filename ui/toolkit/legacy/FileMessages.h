#pragma once
// The queue of the message window: messages are shown one at a time, oldest
// first. A message asked for while another is shown (from inside that
// message's modal loop) is queued and shown after it, so none is lost and
// none covers another.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "foundation/object/Classe.h"

namespace vt {

struct TMessageEnAttente {
  std::string texte;
  std::string titre;  // at most 255 characters
  uint8_t genre = 0;
  uint8_t boutons = 0;
  TObject* controle = nullptr;  // shown inside the window in place of the text
  uint32_t delaiMs = 0;         // 0: stays until a button closes it
  uint32_t sequence = 0;
};

class TFileMessages {
 public:
  using TAfficheur = std::function<int32_t(const TMessageEnAttente&)>;

  // Queues a message; answers its sequence number.
  uint32_t Ajouter(const std::string& texte, const std::string& titre, uint8_t genre, uint8_t boutons,
                   TObject* controle, uint32_t delaiMs);

  // Shows every queued message in turn through afficheur, including those
  // queued meanwhile, and answers the result of the last one shown (2 when
  // none). Called while a showing runs, answers 2 at once: the running one
  // shows the new message in turn. A message whose showing raises is dropped
  // and the exception goes on, leaving the rest queued for the next showing.
  int32_t AfficherMessagesEnAttente(const TAfficheur& afficheur);

  size_t Nombre() const noexcept { return messages_.size(); }
  bool EnCours() const noexcept { return enCours_; }

 private:
  std::map<uint32_t, TMessageEnAttente> messages_;
  uint32_t compteur_ = 0;
  bool enCours_ = false;
};

}  // namespace vt
