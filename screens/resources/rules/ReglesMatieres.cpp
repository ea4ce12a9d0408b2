/*
 * Answers a subject list's questions from typed text, flags or the Xi tables. The coefficient
 * stays a whole number of hundredths both when read and when written back. The table queries move
 * the tables' shared current records, so each walk opens a TPositionXi first and copies out what
 * it needs. Label order, through IndexMatiereLibelleCode, links the type-ahead, the
 * incompatibility rows and the personalised rows.
 */
#include "screens/resources/rules/ReglesMatieres.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "data/cours/EnregistrementCours.h"
#include "data/matieres/SupMatiere.h"
#include "data/matieres/SupRelationMatieres.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/relations/ParcoursCours.h"
#include "data/visibilite/SupVisibiliteMatiere.h"
#include "database/xi/Xi.h"

namespace vt {

namespace {

std::string Rogner(const std::string& s) {
  const size_t debut = s.find_first_not_of(" \t");
  if (debut == std::string::npos) return {};
  const size_t fin = s.find_last_not_of(" \t");
  return s.substr(debut, fin - debut + 1);
}

uint32_t PlaceLibelle(uint32_t matiere) {
  return XiMatiere ? XiRangArticle(XiMatiere, matiere, IndexMatiereLibelleCode) : 0;
}

}  // namespace

// ---- Coefficient ---------------------------------------------------------------------------

TLectureCoefficient LireCoefficientMatiere(const std::string& brut, uint32_t& centiemes) {
  std::string texte = Rogner(brut);
  if (texte.empty()) texte = "0";
  // Only the first comma becomes a point. A second separator stays in the fraction and fails the
  // digit test, so "1,2,3" is malformed.
  const size_t virgule = texte.find(',');
  if (virgule != std::string::npos) texte[virgule] = '.';
  bool negatif = false;
  if (texte[0] == '-' || texte[0] == '+') {
    negatif = texte[0] == '-';
    texte.erase(0, 1);
  }
  const size_t point = texte.find('.');
  const std::string entiere = texte.substr(0, point);
  const std::string fraction = point == std::string::npos ? std::string() : texte.substr(point + 1);
  const auto chiffres = [](const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // One side of the point may be missing, as in "5." or ".5", but not both: a lone sign or point
  // is malformed.
  if ((entiere.empty() && fraction.empty()) || !chiffres(entiere) || !chiffres(fraction)) return TLectureCoefficient::MalForme;
  // Leading zeros go, so that the integer part's length says its size.
  const size_t significatif = entiere.find_first_not_of('0');
  const std::string partie = significatif == std::string::npos ? std::string() : entiere.substr(significatif);
  // Four significant digits mean at least 1000, so length alone refuses them and std::stoull never
  // meets a number too long to convert.
  if (partie.size() > 3) return TLectureCoefficient::HorsBornes;
  uint64_t valeur = partie.empty() ? 0 : std::stoull(partie);
  valeur = valeur * 100 + (fraction.size() > 0 ? uint64_t(fraction[0] - '0') * 10 : 0) +
           (fraction.size() > 1 ? uint64_t(fraction[1] - '0') : 0);
  // The digits beyond the hundredth decide the rounding: above half up,
  // exactly half to the even hundredth.
  if (fraction.size() > 2) {
    // valeur already holds the hundredths, so its parity settles a tie: "12.345" stays 1234,
    // "12.355" goes from 1235 to 1236, and "12.3451", above half, gives 1235.
    const std::string reste = fraction.substr(2);
    const bool plusQueMoitie =
        reste[0] > '5' || (reste[0] == '5' && reste.find_first_not_of('0', 1) != std::string::npos);
    const bool moitie = reste[0] == '5' && reste.find_first_not_of('0', 1) == std::string::npos;
    if (plusQueMoitie || (moitie && valeur % 2 == 1)) ++valeur;
  }
  // Sign and upper bound are judged after rounding: "-0.001" is a valid 0 and "100.005" falls back
  // to 10000, while "100.006" becomes 10001 and is refused. centiemes is written only on success.
  if (negatif && valeur != 0) return TLectureCoefficient::HorsBornes;
  if (valeur > 10000) return TLectureCoefficient::HorsBornes;
  centiemes = uint32_t(valeur);
  return TLectureCoefficient::Valide;
}

std::string TexteSaisieCoefficient(uint32_t centiemes) {
  std::string texte = std::to_string(centiemes / 100);
  const uint32_t reste = centiemes % 100;
  if (reste != 0) {
    texte += '.';
    // The tenths digit is written even when zero, so 1205 gives "12.05"; a final zero is dropped,
    // so 1250 gives "12.5".
    texte += char('0' + reste / 10);
    if (reste % 10 != 0) texte += char('0' + reste % 10);
  }
  return texte;
}

// ---- Columns ---------------------------------------------------------------------------------

std::vector<uint8_t> ColonnesDeclareesMatieres(bool cfa) {
  // The order is that of this vector, not of the kind numbers: CM_Identifiant, 14, comes fourth.
  // The coefficient goes in just before CM_MHJ.
  std::vector<uint8_t> k{CM_Couleur, CM_Code, CM_Libelle, CM_Identifiant, CM_Famille, CM_Imprimable};
  if (cfa) k.push_back(CM_Coeff);
  for (uint8_t c : {CM_MHJ, CM_MHH, CM_LibelleLong, CM_Proprietaire, CM_Profil, CM_Visible, CM_Publiable})
    k.push_back(c);
  return k;
}

std::vector<uint8_t> OrdreCreationMatieres(bool codeAffiche, bool codeFacultatif) {
  // Exact opposite of CreationSurLibelle, so the two must change together: the longer order serves
  // the case where the label alone does not create the subject.
  if (codeAffiche && !codeFacultatif) return {CM_Libelle, CM_Code, CM_Couleur, CM_Identifiant};
  return {CM_Libelle, CM_Identifiant};
}

// ---- Type-ahead ---------------------------------------------------------------------------

uint32_t ChercherLigneSaisieMatiere(const std::string& texte) {
  if (!XiMatiere) return 0;
  // The test for an empty table keeps the unsigned subtraction from wrapping.
  const uint32_t aucun = XiNombre(XiMatiere) == 0 ? 0 : XiNombre(XiMatiere) - 1;
  uint32_t trouvee = 0;
  {
    TPositionXi position(XiMatiere);
    TypeMatiereXi& cle = MatiereCourante();
    std::memset(static_cast<void*>(&cle), 0, sizeof cle);
    cle.Libelle.Definir(texte);
    XiChercher(XiMatiere, IndexMatiereLibelleCode);
    // Subjects the list does not show are passed over in label order.
    while (XiStatut > 0 && !(MatiereCourante().Visible != 0 && MatiereCourante().Extrait != 0))
      XiSuivant(XiMatiere, IndexMatiereLibelleCode);
    if (XiStatut > 0) trouvee = XiArticleCourant(XiMatiere);
  }
  if (trouvee == 0) return aucun;
  // The label walk finds the subject, but its row comes from the display index: rank 2 is row 1,
  // and rank 0 or 1 gives the fallback.
  const uint32_t rang = XiRangArticle(XiMatiere, trouvee, IndexMatiereAffichage);
  return rang <= 1 ? aucun : rang - 1;
}

// ---- Incompatibilities ---------------------------------------------------------------------

std::vector<TLigneContrainteMatiere> LignesContraintesMatiere(const std::vector<uint32_t>& matieres) {
  std::vector<TLigneContrainteMatiere> lignes;
  if (!XiRelationMatieres || !XiMatiere) return lignes;
  std::set<uint32_t> faites;
  TPositionXi position(XiRelationMatieres);
  for (uint32_t s : matieres) {
    if (!faites.insert(s).second) continue;
    const uint32_t cle = PlaceLibelle(s);
    TypeRelationMatieresXi& r = RelationMatieresCourante();
    // Matiere2 stays zero, so the search lands on the subject's first relation and the loop runs
    // until Matiere1 changes.
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    r.Matiere1 = s;
    XiChercher(XiRelationMatieres, IndexRelationMatiere1);
    while (XiStatut > 0 && RelationMatieresCourante().Matiere1 == s) {
      lignes.push_back({cle, s, RelationMatieresCourante().Matiere2, XiArticleCourant(XiRelationMatieres)});
      XiSuivant(XiRelationMatieres, IndexRelationMatiere1);
    }
  }
  // The sort must be stable: it compares only the first subject's place, and the index order
  // within a subject has to survive.
  std::stable_sort(lignes.begin(), lignes.end(),
                   [](const TLigneContrainteMatiere& a, const TLigneContrainteMatiere& b) { return a.cle < b.cle; });
  return lignes;
}

bool ContrainteMatiereIgnoree(uint32_t matiere1, uint32_t matiere2) {
  if (matiere1 != matiere2) return false;
  TypeMatiereXi m{};
  return TMatiere::Lire(matiere1, m) && m.MaxHeuresJour != 0;
}

// ---- Personalised subjects -----------------------------------------------------------------

namespace {

// The subjects of the diploma's courses.
std::set<uint32_t> MatieresDesCours(uint32_t diplome) {
  std::set<uint32_t> matieres;
  TCardinalDynArray cours;
  CoursDeLaRessource(diplome, false, true, true, TypeDomaineHebdomadaire::MasqueSemaines, false, cours);
  if (!XiCours) return matieres;
  TPositionXi position(XiCours);
  for (uint32_t c : cours)
    if (XiLire(XiCours, c)) matieres.insert(CoursCourant().matiere);
  return matieres;
}

}  // namespace

std::vector<TLigneMatierePerso> LignesMatieresPerso(const std::vector<uint32_t>& diplomes, bool duDiplome,
                                                    bool reduction) {
  std::vector<TLigneMatierePerso> lignes;
  if (!XiMatiere) return lignes;
  // enseignees[i] goes with diplomes[i] and is filled only under duDiplome, so it may be read only
  // under that condition.
  std::vector<std::set<uint32_t>> enseignees;
  if (duDiplome)
    for (uint32_t r : diplomes) enseignees.push_back(MatieresDesCours(r));
  const uint32_t defaut = NumeroMatiereParDefaut();
  std::vector<uint32_t> matieres;
  {
    TPositionXi position(XiMatiere);
    for (bool ok = XiPremier(XiMatiere, IndexMatiereLibelleCode); ok && XiStatut > 0;
         ok = XiSuivant(XiMatiere, IndexMatiereLibelleCode)) {
      const uint32_t s = XiArticleCourant(XiMatiere);
      if (s == defaut || (reduction && MatiereCourante().Visible == 0)) continue;
      matieres.push_back(s);
    }
  }
  for (uint32_t s : matieres) {
    int64_t perso = 0;
    // premier marks the first diploma concerned, whose value the others are compared with: 12 and
    // 12 give 12, 12 and 0 give PersoDifferentes. Without duDiplome, an empty diploma list still
    // yields rows, with perso 0.
    bool premier = true, concernee = !duDiplome;
    for (size_t i = 0; i < diplomes.size(); ++i) {
      if (duDiplome && !enseignees[i].count(s)) continue;
      concernee = true;
      const int64_t p = TRelationRessourceMatiere::MatierePerso(diplomes[i], s, false);
      if (premier) perso = p;
      else if (p != perso) {
        perso = PersoDifferentes;
        break;
      }
      premier = false;
    }
    if (!concernee) continue;
    lignes.push_back({s, perso, PlaceLibelle(s)});
  }
  return lignes;
}

// One qualifying pair is enough, and an empty list on either side gives false. PeutDepersonnaliser
// tests a different relation, so both can be true for one selection.
bool PeutPersonnaliser(const std::vector<uint32_t>& matieres, const std::vector<uint32_t>& diplomes) {
  for (uint32_t s : matieres)
    for (uint32_t r : diplomes)
      if (!ExisteRelationParMatierePerso(s, r)) return true;
  return false;
}

bool PeutDepersonnaliser(const std::vector<uint32_t>& matieres, const std::vector<uint32_t>& diplomes) {
  for (uint32_t s : matieres)
    for (uint32_t r : diplomes)
      if (ExisteRelationRessourceMatiere(s, r)) return true;
  return false;
}

bool PersonnaliseeDeTous(uint32_t matiere, const std::vector<uint32_t>& diplomes) {
  // std::all_of is true on an empty range, hence this test.
  if (diplomes.empty()) return false;
  return std::all_of(diplomes.begin(), diplomes.end(),
                     [matiere](uint32_t r) { return ExisteRelationParMatierePerso(matiere, r); });
}

}  // namespace vt
