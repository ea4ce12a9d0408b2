/*
 * Typed reading of a set of named parameters. The Lire and Chercher methods each name the
 * parameter class they expect and hand over to one of two templates, which find the object through
 * Parametre and check its class through Converti. The two families differ on an absent name alone:
 * LireType raises, ChercherType answers false. A parameter of the wrong class raises in both.
 */
#include "foundation/text/DictionnaireParametres.h"

#include "foundation/services/ExceptionsNet.h"
#include "foundation/text/Textes.h"
#include "foundation/values/TableauDomaines.h"

namespace vt {

VT_TEXTE(MethodesChaine_RS_NomParametresInconnu, "Nom de paramètres inconnu")

namespace {

// The parameter as the typed class asked for; a parameter of another type is
// an invalid cast.
template <class P>
P* Converti(TCustomParametre* parametre) {
  // The cast also accepts classes derived from P. The parameter must not be null, since the
  // message asks it for its class name; both callers test that first.
  auto* type = dynamic_cast<P*>(parametre);
  if (!type) throw EInvalidCast("Transtypage incorrect : " + parametre->ClassName());
  return type;
}

template <class P>
typename P::Type LireType(const TDictionnaireParametres& d, const std::string& nom) {
  TCustomParametre* parametre = d.Parametre(nom);
  // The next line counts on this raise: Converti cannot take a null parameter.
  if (!parametre) LeverErreurNet<EExceptionLectureFichier>(MethodesChaine_RS_NomParametresInconnu.Texte());
  return Converti<P>(parametre)->GetValeur();
}

template <class P>
bool ChercherType(const TDictionnaireParametres& d, const std::string& nom, typename P::Type& valeur) {
  TCustomParametre* parametre = d.Parametre(nom);
  if (!parametre) return false;
  // The caller's variable is written last, so it keeps its former value when the name is absent or
  // the cast raises.
  valeur = Converti<P>(parametre)->GetValeur();
  return true;
}

}  // namespace

TCustomParametre* TDictionnaireParametres::Parametre(const std::string& nom) const {
  // A stored object that is no TCustomParametre gives nullptr too, so callers see it as an absent
  // name, not as a wrong type.
  return dynamic_cast<TCustomParametre*>(Valeur(nom));
}

bool TDictionnaireParametres::LireBooleen(const std::string& nom) const { return LireType<TParametreBooleen>(*this, nom); }
int32_t TDictionnaireParametres::LireEntier(const std::string& nom) const { return LireType<TParametreInteger>(*this, nom); }
uint32_t TDictionnaireParametres::LireCardinal(const std::string& nom) const { return LireType<TParametreCardinal>(*this, nom); }
std::string TDictionnaireParametres::LireChaine(const std::string& nom) const { return LireType<TParametreString>(*this, nom); }
TDateTime TDictionnaireParametres::LireDateTime(const std::string& nom) const { return LireType<TParametreDateTime>(*this, nom); }
TypeDomaineHebdomadaire TDictionnaireParametres::LireDomaine(const std::string& nom) const {
  return LireType<TParametreDomaine>(*this, nom);
}

bool TDictionnaireParametres::ChercherBooleen(const std::string& nom, bool& v) const { return ChercherType<TParametreBooleen>(*this, nom, v); }
bool TDictionnaireParametres::ChercherEntier(const std::string& nom, int32_t& v) const { return ChercherType<TParametreInteger>(*this, nom, v); }
bool TDictionnaireParametres::ChercherCardinal(const std::string& nom, uint32_t& v) const { return ChercherType<TParametreCardinal>(*this, nom, v); }
bool TDictionnaireParametres::ChercherChaine(const std::string& nom, std::string& v) const { return ChercherType<TParametreString>(*this, nom, v); }
bool TDictionnaireParametres::ChercherDateTime(const std::string& nom, TDateTime& v) const { return ChercherType<TParametreDateTime>(*this, nom, v); }
bool TDictionnaireParametres::ChercherDomaine(const std::string& nom, TypeDomaineHebdomadaire& v) const {
  return ChercherType<TParametreDomaine>(*this, nom, v);
}

}  // namespace vt
