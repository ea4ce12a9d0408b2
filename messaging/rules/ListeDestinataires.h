#pragma once
// The people of one kind to whom a batch of mails is addressed: numbers
// without repeats, in the order they were added.

#include <cstdint>
#include <string>
#include <vector>

namespace vt {

enum TypeGenreDestinataires : uint8_t {
  GD_Enseignants = 0,
  GD_Etudiants = 1,
  GD_ResponsablesDeSalle = 2,
  GD_EquipePedagogique = 3,  // teachers of diplomas or rooms
};

class TListeDestinataires {
 public:
  explicit TListeDestinataires(uint8_t genre) : genre_(genre) {}
  uint8_t Genre() const noexcept { return genre_; }
  void Vider() { numeros_.clear(); }
  int32_t Nombre() const noexcept { return int32_t(numeros_.size()); }
  // 0 out of range.
  uint32_t Numero(int32_t i) const noexcept {
    return i >= 0 && i < Nombre() ? numeros_[size_t(i)] : 0;
  }
  // True when the number was absent and is now added.
  bool Ajouter(uint32_t numero);
  void AjouterListe(const TListeDestinataires& liste);
  // The people whose address is not empty: a student's own, a room's
  // manager's, a teacher's (other kinds count none).
  int32_t NombreAvecEmail() const;
  // The address of the i-th person (blanks trimmed), empty without one.
  std::string Email(int32_t i) const;

 private:
  uint8_t genre_;
  std::vector<uint32_t> numeros_;
};

}  // namespace vt
