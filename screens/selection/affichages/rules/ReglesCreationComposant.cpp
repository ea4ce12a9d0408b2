/*
 * Converts the choices to and from a byte, limits the models' lengths and prefix boxes, reads the
 * number typed and runs the creation. The functions share no state: the caller holds the
 * TEtatModeles, which EtatApresCoche builds afresh and EtatApresSaisie updates in place without
 * touching its lengths.
 */
#include "screens/selection/affichages/rules/ReglesCreationComposant.h"

#include <algorithm>
#include <charconv>

#include "database/services/ServicesBaseTransactionnel.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_Ressource.h"

namespace vt {

// Code and partition ticked give 1 + 4 = 5 for TD, but 1 for options, whose partition bit is
// dropped.
uint8_t OctetChoix(const TChoixCreationComposant& c, bool td) {
  uint8_t o = uint8_t((c.CodeDiplome ? 1 : 0) | (c.NomDiplome ? 2 : 0));
  if (td) o |= uint8_t((c.NomPartition ? 4 : 0) | (c.HorsEnseignement ? 8 : 0));
  return o;
}

// The TD bits are masked here too, so 15 read for options sets only the two diploma choices.
TChoixCreationComposant ChoixDeOctet(uint8_t octet, bool td) {
  TChoixCreationComposant c;
  c.CodeDiplome = (octet & 1) != 0;
  c.NomDiplome = (octet & 2) != 0;
  c.NomPartition = td && (octet & 4) != 0;
  c.HorsEnseignement = td && (octet & 8) != 0;
  return c;
}

TEtatModeles EtatApresCoche(const TChoixCreationComposant& c, int32_t longueurNom) {
  TEtatModeles e;
  e.LongueurCode = c.CodeDiplome ? 5 : 16;
  // No name prefix leaves 30 characters, one leaves 19, two leave 8.
  e.LongueurNom = 30 - 11 * ((c.NomDiplome ? 1 : 0) + (c.NomPartition ? 1 : 0));
  // With one prefix the limit is 19, so the other box needs a name of at most 19 - 11 = 8. With
  // none or both, the two boxes keep their default of active.
  if (c.NomDiplome != c.NomPartition) {
    const bool autre = longueurNom <= e.LongueurNom - 11;
    (c.NomDiplome ? e.NomPartitionActif : e.NomDiplomeActif) = autre;
  }
  return e;
}

void EtatApresSaisie(const TChoixCreationComposant& c, int32_t longueurCode, int32_t longueurNom, TEtatModeles& e) {
  e.CodeDiplomeActif = longueurCode < 6;
  // Longest case first: from 20 characters both boxes go inactive, even a ticked one. The later
  // tests therefore see 9 to 19 only, and 8 or less reaches the last branch.
  if (longueurNom >= 20) {
    e.NomDiplomeActif = e.NomPartitionActif = false;
  } else if (c.NomPartition && longueurNom > 8) {
    e.NomDiplomeActif = false;
    e.NomPartitionActif = true;
  } else if (c.NomDiplome && longueurNom > 8) {
    e.NomPartitionActif = false;
    e.NomDiplomeActif = true;
  } else {
    e.NomDiplomeActif = e.NomPartitionActif = true;
  }
}

bool LireNombreComposants(const std::string& texte, int32_t& nombre) {
  std::string t;
  // Spaces are dropped wherever they stand: "1 2" reads as 12, and a field of spaces counts as
  // empty.
  for (char ch : texte)
    if (ch != ' ') t += ch;
  if (t.empty()) {
    nombre = 1;
    return true;
  }
  int32_t n = 0;
  // The conversion stops at the first character that is not a digit, so the end is compared to
  // refuse "12a". An overflow comes back as an error. On refusal nombre keeps the caller's value.
  const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), n);
  if (erreur != std::errc() || fin != t.data() + t.size() || n < 1 || n > 99) return false;
  nombre = n;
  return true;
}

int32_t CreerComposantsAutomatiquement(const TChoixCreationComposant& c, const std::string& modeleCode,
                                       const std::string& modeleNom, int32_t nombre,
                                       const std::vector<uint32_t>& partitions, bool td,
                                       std::vector<uint32_t>& crees) {
  // Cleared before the call, so an exception raised by the service leaves no numbers from an
  // earlier run.
  crees.clear();
  try {
    IPtr<IServiceRessource> service = ServiceParDefaut<IServiceRessource>();
    TCardinalDynArray resultat;
    IPtr<IResultat> r = service->CreationAutomatiqueTDOptions(
        c.CodeDiplome, c.NomDiplome, td && c.NomPartition, td && c.HorsEnseignement, modeleCode, modeleNom,
        uint32_t(std::max(nombre, 0)), TCardinalDynArray(partitions.begin(), partitions.end()), td, 10,
        OOT_ContinuerSiErreurRetourSucces, resultat);
    crees.assign(resultat.begin(), resultat.end());
    // The count comes from the result object, not from the size of crees; without that interface
    // the answer is 0.
    auto tableau = r ? r.Query<IResultatOperationTableau>() : IPtr<IResultatOperationTableau>();
    return tableau ? tableau->NombreSucces() : 0;
  } catch (...) {
    return 0;
  }
}

}  // namespace vt
