#include "data/cours/SupMemoCours.h"

#include <cstring>

#include "data/commun/TableEntite.h"
#include "database/bases/NetBase.h"
#include "database/xi/Xi.h"

namespace vt {

void* XiMemoCours = nullptr;

const TClasseNetXi& TNetMemoCours::Table(const TypeVersion& version) {
  return LecteurSelonVersion(version, {{{6, 0, 99}, ClasseLecteur<TNetMemoCoursAvant7_0_0>}}, ReferenceClasse());
}

// Reached by its IDENT and its number only.
void TNetMemoCours::DeclarerIndex() {}

IPtr<IResultat> TNetMemoCours::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  auto& x = *static_cast<TypeMemoCoursXi*>(xi);
  x.ident = MotDepuisOctets(stocke, 0);
  ChaineDepuisOctets(x.texte, stocke, 4, sizeof(TypeChaineCourte255));
  return nullptr;
}

IPtr<IResultat> TNetMemoCoursAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  auto& x = *static_cast<TypeMemoCoursXi*>(xi);
  x.ident = NouvelIdent();
  ChaineDepuisOctets(x.texte, stocke, 0, sizeof(TypeChaineCourte255));
  return nullptr;
}

IPtr<IResultat> TNetMemoCours::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  const auto& x = *static_cast<const TypeMemoCoursXi*>(xi);
  TypeMemoCoursStocke s{x.ident, x.texte};
  std::memcpy(stocke, &s, sizeof s);
  return nullptr;
}

bool TNetMemoCours::StructureSQL(TStructureTable& t) {
  t.Nom = "VLT_MEMOCOURS";
  auto* ident = AjouterColonne<TStructureChampCardinal>(t, true, "IDENT");
  AjouterColonne<TStructureChampChaine>(t, false, "TEXTE", 255);
  DefinirClePrimaire(t, "PK_VLT_MEMOCOURS", {ident});
  return true;
}

void TNetMemoCours::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t numeroLigne) {
  std::vector<uint8_t> octets;
  if (!EnregistrementDeLigneSQL(*this, numeroLigne, octets)) return;
  TypeMemoCoursStocke s;
  std::memcpy(&s, octets.data(), sizeof s);
  ValeurCardinal(ligne, "IDENT", s.ident);
  ValeurTexte(ligne, "TEXTE", s.texte);
}

TNetMemoCours* TableMemosCours(TNetBase* base) {
  return base ? dynamic_cast<TNetMemoCours*>(base->TableParNom("MEMOCOURS")) : nullptr;
}

bool LireMemoCours(uint32_t memo, std::string& texte) {
  TypeMemoCoursXi m;
  if (memo == 0 || !LireEnregistrement(XiMemoCours, memo, &m, sizeof m)) return false;
  texte = m.texte.Texte();
  return true;
}

void EmpilerPositionMemoCours() {
  if (XiMemoCours) XiEmpiler(XiMemoCours);
}

void DepilerPositionMemoCours() {
  if (XiMemoCours) XiDepiler(XiMemoCours);
}

}  // namespace vt
