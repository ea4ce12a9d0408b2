#pragma once
// The change rule every parameter set of the product follows:
//   1. an equal value changes nothing;
//   2. every open transaction keeps the set's values for its rollback;
//   3. the value is stored;
//   4. a base that does not journal is marked modified; one that journals
//      queues a command of the set's name and the change's kind, carrying the
//      values (unnamed for a change of one value).
// And the reading helpers: a stored value that stops short refuses the file.

#include <cstdint>
#include <string>

#include "database/formats/StructuresSQL.h"
#include "database/bases/ParametresBase.h"
#include "foundation/services/ExceptionsNet.h"
#include "foundation/serialisation/Formateur.h"

namespace vt::parametres {

// Steps 2 and 3 are the caller's; this ends a change (step 4).
inline void Signaler(TParametresBase& set, int32_t genre, const TDictionnaireParametres& valeurs) {
  if (!set.SignalerModification()) set.Journaliser(genre, valeurs, false);
}

// One value, unnamed in the command; false when it was already held.
template <class T>
bool Modifier(TParametresBase& set, T& champ, const T& valeur, int32_t genre, TCustomParametre* (*parametre)(T, const std::string&)) {
  if (champ == valeur) return false;
  set.SauvegarderPourAnnulation();
  champ = valeur;
  TDictionnaireParametres valeurs;
  TParametresBase::AjouterParametre(valeurs, parametre(valeur, ""));
  Signaler(set, genre, valeurs);
  return true;
}

// A setter that is one value's change, written once per field in the set's unit:
//   VT_MODIFIER_PARAMETRE(TParametresDemiPension, ModifierDuree, uint32_t, Duree, GenreDuree, Cardinal)
// defines `void TParametresDemiPension::ModifierDuree(uint32_t v)`, which
// changes `Duree` by `Modifier` and carries the value as a `Cardinal`.
#define VT_MODIFIER_PARAMETRE(Classe, Methode, Type, champ, genre, Conversion) \
  void Classe::Methode(Type v) { ::vt::parametres::Modifier(*this, champ, v, genre, &::vt::parametres::Conversion); }

inline TCustomParametre* Booleen(bool v, const std::string& cle) { return TParametresBase::ParametreBooleen(v, cle); }
inline TCustomParametre* Cardinal(uint32_t v, const std::string& cle) { return TParametresBase::ParametreCardinal(v, cle); }
inline TCustomParametre* Chaine(std::string v, const std::string& cle) { return TParametresBase::ParametreChaine(v, cle); }
inline TCustomParametre* Date(double v, const std::string& cle) { return TParametresBase::ParametreDateTime(v, cle); }

// Raises the read error when fewer bytes than expected were read.
inline void Lu(int32_t lus, int32_t attendus) {
  if (lus != attendus) LeverErreurNet<EExceptionLectureFichier>(Flux_RS_ErreurLecture.Texte());
}
// A value of fixed width: refused unless all its bytes were read.
template <class T>
T LireValeur(IFormatter* f, int32_t (IFormatter::*lire)(T&)) {
  T v{};
  Lu((f->*lire)(v), int32_t(sizeof(T)));
  return v;
}
inline bool LireBooleen(IFormatter* f) { return LireValeur(f, &IFormatter::LireBoolean); }
inline uint32_t LireCardinal(IFormatter* f) { return LireValeur(f, &IFormatter::LireCardinal); }
inline uint8_t LireOctet(IFormatter* f) { return LireValeur(f, &IFormatter::LireByte); }
inline double LireDouble(IFormatter* f) { return LireValeur(f, &IFormatter::LireDouble); }
inline std::string LireChaine(IFormatter* f) {
  std::string v;
  if (f->LireString(v) < 0) LeverErreurNet<EExceptionLectureFichier>(Flux_RS_ErreurLecture.Texte());
  return v;
}

// Sets a column of a row when the row has it.
template <class F>
void Colonne(TDictionnaireStructureChamp& ligne, const std::string& nom, F&& definir) {
  if (TStructureChamp* champ = ligne.ChampParNom(nom)) definir(*champ);
}

}  // namespace vt::parametres
