#include "ui/toolkit/legacy/FileMessages.h"

#include "ui/toolkit/legacy/BoutonsDialogue.h"

namespace vt {

uint32_t TFileMessages::Ajouter(const std::string& texte, const std::string& titre, uint8_t genre, uint8_t boutons,
                                TObject* controle, uint32_t delaiMs) {
  uint32_t sequence = ++compteur_;
  messages_[sequence] = TMessageEnAttente{texte, TitreCoupe(titre), genre, boutons, controle, delaiMs, sequence};
  return sequence;
}

int32_t TFileMessages::AfficherMessagesEnAttente(const TAfficheur& afficheur) {
  if (enCours_) return MR_Annuler;
  enCours_ = true;
  struct Marque {
    bool& enCours;
    ~Marque() { enCours = false; }
  } marque{enCours_};
  int32_t resultat = MR_Annuler;
  while (!messages_.empty()) {
    auto premier = messages_.begin();
    uint32_t sequence = premier->first;
    // The message is removed by its number: messages queued while it shows
    // come after it and do not change which one goes.
    struct Retrait {
      std::map<uint32_t, TMessageEnAttente>& messages;
      uint32_t sequence;
      ~Retrait() { messages.erase(sequence); }
    } retrait{messages_, sequence};
    TMessageEnAttente message = premier->second;
    resultat = afficheur(message);
  }
  return resultat;
}

}  // namespace vt
