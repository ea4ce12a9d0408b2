#pragma once
// A skinned list of entries each chosen or not, as the extraction dialogs
// show their sites and colours: a title row, then one row an entry; column
// "1" (20 pixels) shows the green tick on the chosen entries and over its
// title, column "2" draws the entry; a click on a row chooses its entry or
// lets it go.

#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>

class QPainter;

namespace vt {

class TQLSkinListe;

struct TModeleListeCochee {
  // Column "2": its width and title.
  int32_t largeur = 150;
  QString titre;
  // Entries are numbered from 1, in row order.
  std::function<bool(int32_t entree)> choisie;
  std::function<void(int32_t entree)> basculer;
  std::function<void(QPainter& p, int32_t entree, const QRect& cellule)> dessiner;
};

class TListeCochee {
 public:
  // The list is the caller's (a child of its dialog); it takes the columns,
  // the row walk and the selection handler.
  TListeCochee(TQLSkinListe* liste, TModeleListeCochee modele);
  TListeCochee(const TListeCochee&) = delete;
  TListeCochee& operator=(const TListeCochee&) = delete;

  TQLSkinListe* Liste() const noexcept { return liste_; }
  void SetNombre(int32_t n);
  int32_t Nombre() const noexcept { return nombre_; }
  // The entry drawn at a row of the inner list, 0 for the title or none.
  int32_t EntreeDeRangee(int32_t rangee) const;

 private:
  void Basculer();

  TQLSkinListe* liste_;
  TModeleListeCochee modele_;
  int32_t nombre_ = 0;
};

}  // namespace vt
