#pragma once
// The main menu's visibility commands on the current list: each routes to the
// visibility unit of the list's genre (subjects, students or resources of
// some kinds), then the lists are given the flags again.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "database/services/TypesNoyau.h"

namespace vt {

// One visibility unit (subjects, students or resources), as the data layer
// offers it.
struct TUniteVisibilite {
  std::function<bool()> SelectionAUnVisible = [] { return false; };
  std::function<bool()> SelectionAUnMasque = [] { return false; };
  std::function<bool()> ExisteMasque = [] { return false; };
  // The items of the current list's selection take the flag.
  std::function<void(bool)> RendreSelectionVisible = [](bool) {};
  // Every item (for resources: of that kind) takes the flag.
  std::function<void(bool)> RendreToutVisible = [](bool) {};
  std::function<void(TypeGenreRessource, bool)> RendreGenreVisible = [](TypeGenreRessource, bool) {};
  std::function<void(bool, const std::string&)> RendreVisibleParGroupe = [](bool, const std::string&) {};
  std::function<void(bool, const std::string&)> RendreVisibleParUtilisateur = [](bool, const std::string&) {};
  // Sets each item's shown-in-lists flag from the user's filtering setting.
  std::function<void(bool filtrage)> Reappliquer = [](bool) {};
};

// The current list as the display layer shows it.
struct TListeCourante {
  std::function<int32_t()> Genre = [] { return 0; };
  std::function<std::vector<uint32_t>()> LireSelection = [] { return std::vector<uint32_t>{}; };
  std::function<void(const std::vector<uint32_t>&)> SelectionnerElements = [](const std::vector<uint32_t>&) {};
  std::function<void()> Actualiser = [] {};
};

struct TPortVisibilite {
  TUniteVisibilite matieres, eleves, ressources;
  TListeCourante liste;
  std::function<bool()> Filtrage = [] { return false; };
  // The course unit recomputes its filtered view.
  std::function<void()> RecalculerCours = [] {};
};

class TCommandesVisibilite {
 public:
  explicit TCommandesVisibilite(TPortVisibilite port) : port_(std::move(port)) {}
  bool SelectionCouranteAUnVisible() const;
  bool SelectionCouranteAUnMasque() const;
  bool GenreCourantAUnMasque() const;
  void RendreVisibleSelectionCourante(bool visible);
  void RendreVisibleGenreCourant(bool visible);
  void RendreVisibleParGroupe(bool visible, const std::string& groupe);
  void RendreVisibleParUtilisateur(bool visible, const std::string& utilisateur);
  // Re-applies every flag and gives the current list back its selection.
  void ActualiserVisibiliteListes();
  // The stored selection of a genre (kept across re-applications).
  const std::vector<uint32_t>& SelectionMemorisee(int32_t genre) const;

 private:
  // The unit of a genre, or null for a genre without one.
  const TUniteVisibilite* Unite(int32_t genre) const;
  TPortVisibilite port_;
  std::vector<std::vector<uint32_t>> selections_ = std::vector<std::vector<uint32_t>>(32);
};

}  // namespace vt
