/*
 * Applies the rules common to the weighting, civility and kind of establishment lists before their
 * ports are called. A typed name is trimmed, cut if needed, then passed to the mode's create or
 * rename function; a deletion is reduced to the record numbers its function expects. Success marks
 * the base changed through the typology port, which also carries the messages shown here. The
 * ports must be filled beforehand by the installation code, through the reference
 * PortListeParametres returns.
 */
#include "screens/courses/typologies/ListesParametres.h"

#include <array>

#include "screens/courses/typologies/FicheEdition.h"
#include "screens/courses/typologies/Typologies.h"
#include "screens/planning/domaines/AppelPort.h"
#include "screens/selection/TextesSelection.h"

namespace vt {

namespace {

// The entry accepts 36 characters for this list, so a name of 30 can be typed and only its first
// 25 are kept.
constexpr size_t LongueurGenreStockee = 25;

// Strips spaces and tabs only, and a text made of nothing else becomes empty. For "  Dr " the name
// starts at 2 and ends at 3, which gives a length of 2.
std::string SansBlancsAutour(const std::string& t) {
  const size_t debut = t.find_first_not_of(" \t");
  if (debut == std::string::npos) return {};
  return t.substr(debut, t.find_last_not_of(" \t") - debut + 1);
}

// Cut on a character boundary: the names are UTF-8 here.
std::string Couper(const std::string& t, size_t caracteres) {
  size_t n = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted. Cutting "école" to 1
    // counts the two bytes of "é" once and stops at "c", which keeps both bytes.
    if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80 && n++ == caracteres) return t.substr(0, i);
  }
  return t;
}

void InformerListeParametres(const std::string& texte, const std::string& titre) {
  AppelerPort(PortTypologies().Informer, texte, titre);
}

}  // namespace

TypePortListeParametres& PortListeParametres(uint8_t mode) {
  static std::array<TypePortListeParametres, 3> ports;
  static TypePortListeParametres aucun;
  // The shared empty port is reset at each such call, so whatever a caller writes into it is gone
  // the next time.
  if (mode < ModePonderations || mode > ModeGenresEtablissement) return aucun = {};
  return ports[size_t(mode - ModePonderations)];
}

TypePresentationListe PresentationListe(uint8_t mode) {
  using namespace parametres;
  switch (mode) {
    case ModePonderations:
      return {SupConstPonderations2.Texte(), SupConstNouvelle1.Texte(), EcrEditionNouveauPonderationCliquez.Texte(),
              180, 30};
    case ModeCivilites:
      return {SupConstCivilites2.Texte(), SupConstNouvelle1.Texte(), EcrEditionNouveauCiviliteCliquez.Texte(), 120,
              5};
    case ModeGenresEtablissement:
      return {EcrEdition_RS_TitreGenreEtablissement.Texte(), SupConstNouveau1.Texte(),
              edition::EcrEditionNouveauTypeCliquez.Texte(), 240, 36};
    default: return {};
  }
}

bool SaisirNomParametre(uint8_t mode, const TypeParametreListe* ligne, const std::string& texte) {
  std::string nom = SansBlancsAutour(texte);
  // A blank name is dropped without a message and no port is called.
  if (nom.empty()) return false;
  if (mode == ModeGenresEtablissement) nom = Couper(nom, LongueurGenreStockee);
  const TypePortListeParametres& port = PortListeParametres(mode);
  // A null row means creation; otherwise the row's number says which record to rename.
  const bool fait = ligne ? AppelerPort(port.Renommer, ligne->numero, nom) : AppelerPort(port.Creer, nom);
  if (fait) {
    AppelerPort(PortTypologies().SignalerModificationBase);
    return true;
  }
  // The port decides first; predefini only selects the message once it has refused. A creation has
  // no row, so it gets the duplicate name text.
  if (mode == ModeGenresEtablissement && ligne && ligne->predefini)
    InformerListeParametres(parametres::EcrEdition_RS_GenreEtablissementParDefaut.Texte(),
             parametres::SupEditeModificationImpossible.Texte());
  else if (mode == ModeCivilites && ligne && ligne->predefini)
    InformerListeParametres(parametres::SupAffCiviliteCiviliteParDefaut.Texte(),
                            parametres::SupEditeModificationImpossible.Texte());
  else
    InformerListeParametres(Typologies_NomDejaDansLaListe.Texte(), std::string());
  return false;
}

bool SupprimerParametres(uint8_t mode, const std::vector<TypeParametreListe>& selection) {
  // Nothing selected ends here without a message, which also keeps front() valid below.
  if (selection.empty()) return false;
  const TypePortListeParametres& port = PortListeParametres(mode);
  std::vector<uint32_t> numeros;
  if (mode == ModeGenresEtablissement) {
    const TypeParametreListe& genre = selection.front();
    // Only the first selected kind is considered, even if several are. Being predefined is enough
    // to refuse it, so Utilise is asked only about the others.
    if (genre.predefini || AppelerPort(port.Utilise, genre.numero)) {
      InformerListeParametres(parametres::EcrEdition_RS_SuppressionGenreEtabImpossible.Texte(),
               SupEditeSuppressionImpossible.Texte());
      return false;
    }
    numeros.push_back(genre.numero);
  } else {
    for (const TypeParametreListe& p : selection) numeros.push_back(p.numero);
  }
  // The base is marked changed only after the port reports a deletion; a refusal or a declined
  // question leaves it alone.
  if (!AppelerPort(port.Supprimer, numeros)) return false;
  AppelerPort(PortTypologies().SignalerModificationBase);
  return true;
}

}  // namespace vt
