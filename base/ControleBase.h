#pragma once
// The control file of the product's base: the single ".vlt" file that holds
// the whole base. The base is never shared in this edition, so its changes
// reach the file through whole saves, each of which keeps the file it
// replaces as "<name>_ancien.vlt".
//
// The parameter content of the file ("PARAM" block) is written and read by
// the product's parameter serialiser, which the application installs; the
// one given here frames the base's parameter sets, in the order of its
// dictionary, between the version record of the program that wrote them and
// an end mark:
//   24 bytes: the version (16-bit major, minor, third number), the grid the
//             file was written on (32-bit places per day, hours per day),
//             8 bytes 0, the 16-bit fourth number;
//   each parameter set, written and read by itself;
//   the end mark, 4 bytes 03 46 49 4E.
// Content written by a later program is refused as an abandon of reading
// (kind 3), content that stops short as a damaged file.
//
// The grid is taken before the sets, since they count places on it (the
// hour labels hold one entry per place of the day): a base read becomes the
// program's grid, and a grid that is not one refuses the file. While a base
// is converted into another grid (state 5) the file's grid and working days
// are the ones converted from, the grid and working days in force are those
// of the conversion target (the grid in force stays when there is none),
// and the lunch break read is rescaled to it. In every case the lunch break read is then brought back
// into the grid. Files that did not record their grid (both numbers 0) are
// read on the starting grid (20 places, 10 hours), whatever base was read
// before; converted, on the grid in force.

#include <cstdint>
#include <functional>
#include <string>

#include "database/bases/NetFichier.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(ControleBase_RS_ParametresEndommages, "Les paramètres de la base sont incomplets ou endommagés")
VT_TEXTE(ControleBase_RS_ParametresUlterieurs_S, "Les paramètres de la base viennent d'une version ultérieure (%s)")

inline constexpr const char* ExtensionBase = ".vlt";
inline constexpr uint32_t MarqueFinParametres = 0x4E494603;

// The backup of a base file: "/b/Base.vlt" gives "/b/Base_ancien.vlt" (a
// name without folder is made full); a blank name is answered as it is.
std::string NomFichierAncien(const std::string& nom);

class TSupNetControleBase : public TNetControleBase {
  VT_CLASSE(TSupNetControleBase, TNetControleBase)
 public:
  // The extension is the product's whatever is given; the parameters are
  // saved in place and the base is not shared.
  TSupNetControleBase(TNetBase* base, const std::string& extension);
  ~TSupNetControleBase() override;
  std::string NomFichierAncien() override;
};

// Writes and reads the parameter content of the product's base file.
struct ISerialiseurParametresBase : IInterface {
  VT_INTERFACE(ISerialiseurParametresBase, "{7C51B0E2-94AF-4D3C-9B16-2E8F05A7C4D9}")
  virtual IPtr<IResultat> EcrireParametres(TNetBase* base, IFormatter* formateur) = 0;
  virtual IPtr<IResultat> LireParametres(TNetBase* base, IFormatter* formateur) = 0;
};

// The serialiser the application installs (nil puts the default back).
void InstallerSerialiseurParametresBase(IPtr<ISerialiseurParametresBase> serialiseur);
IPtr<ISerialiseurParametresBase> SerialiseurParametresBase();

// The grid a base read in conversion is brought into (places per day, hours
// per day, working days), set by the file manager for the time of the
// conversion; all 0 when none.
struct TypeCibleConversion {
  uint32_t placesParJour = 0;
  uint32_t heuresParJour = 0;
  uint8_t joursOuvres = 0;
  bool Definie() const noexcept { return placesParJour != 0 && heuresParJour != 0; }
};
// A target that is not a valid grid raises EGrilleInvalide and keeps none.
void DefinirCibleConversion(uint32_t placesParJour, uint32_t heuresParJour, uint8_t joursOuvres);
const TypeCibleConversion& CibleConversion() noexcept;
// The working days belong to the time set of a layer above, which installs
// how a base's working days are set (nil: none).
using TDefinitionJoursOuvres = std::function<void(TNetBase& base, uint8_t jours)>;
void InstallerDefinitionJoursOuvres(TDefinitionJoursOuvres definition);
// A base in conversion takes the target's grid and working days; nothing
// for a base that is not in conversion or without a target.
void AppliquerCibleConversion(TNetBase& base);

// What a layer above keeps on the grid of the base read: the working state of
// placement (per-place tables, the diagnostics of every place, the course
// sheet) is sized on the places of the week, so it is made again once the
// parameter content has set the file's grid (nil: nothing kept).
struct TPortsControleBase {
  std::function<void()> ReconstruireEtatPlacement;
};
void InstallerPortsControleBase(TPortsControleBase ports);
const TPortsControleBase& PortsControleBase();

// The default serialiser: the framing above around the base's parameter sets.
class TSerialiseurParametresBase : public TObjetInterfacable, public ISerialiseurParametresBase {
  VT_CLASSE(TSerialiseurParametresBase, TObjetInterfacable)
  VT_INTERFACES(ISerialiseurParametresBase)
 public:
  TSerialiseurParametresBase() : TObjetInterfacable(nullptr, true) {}
  IPtr<IResultat> EcrireParametres(TNetBase* base, IFormatter* formateur) override;
  IPtr<IResultat> LireParametres(TNetBase* base, IFormatter* formateur) override;
};

class TSupNetControleBaseAvecParametres : public TSupNetControleBase {
  VT_CLASSE(TSupNetControleBaseAvecParametres, TSupNetControleBase)
 public:
  // Out of line: inline, every unit that names the class compiled them again.
  TSupNetControleBaseAvecParametres(TNetBase* base, const std::string& extension);
  ~TSupNetControleBaseAvecParametres() override;
  IPtr<IResultat> LireParametres(IFormatter* formateur) override;
  IPtr<IResultat> EcrireParametres(IFormatter* formateur) override;
};

}  // namespace vt
