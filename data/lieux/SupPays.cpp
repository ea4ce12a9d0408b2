#include "data/lieux/SupPays.h"

#include "data/commun/PortsTables.h"
#include "database/bases/NetBase.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/Format.h"

namespace vt {

void* XiPays = nullptr;
void* XiLieu = nullptr;
void* XiModaliteAdmission = nullptr;

namespace {
void IndexChaine(void* xi, int32_t index, const void* champ, uint32_t longueur, bool unique) {
  XiDeclarerIndex(xi, index, 1, unique);
  XiDeclarerChampIndex(xi, index, 1, champ, longueur, ComparerChainesCourtesSansCasse);
}
template <class T>
bool Lire(void* xi, uint32_t numero, T& enregistrement) {
  return LireEnregistrement(xi, numero, &enregistrement, sizeof enregistrement);
}
}  // namespace

// ---- Countries --------------------------------------------------------------------

const TClasseNetXi& TNetPays::Table(const TypeVersion& version) {
  return LecteurSelonVersion(version, {{{6, 0, 99}, &ClasseLecteur<TNetPaysAvant7_0_0>}}, ReferenceClasse());
}

void TNetPays::DeclarerIndex() {
  IndexChaine(Xi(), IndexPaysCode, &PaysCourant().Code, sizeof(TypeChaineCourte3), false);
  IndexChaine(Xi(), IndexPaysNom, &PaysCourant().Nom, sizeof(TypeChaineCourte30), true);
  IndexChaine(Xi(), IndexPaysNationalite, &PaysCourant().Nationalite, sizeof(TypeChaineCourte30), true);
}

bool TNetPays::StructureSQL(TStructureTable& s) {
  s.Nom = "VLT_PAYS";
  auto* ident = AjouterColonne<TStructureChampCardinal>(s, true, "IDENT");
  AjouterColonne<TStructureChampChaine>(s, true, "CODE", 3);
  auto* nom = AjouterColonne<TStructureChampChaine>(s, true, "NOM", 30);
  auto* nationalite = AjouterColonne<TStructureChampChaine>(s, true, "NATIONALITE", 30);
  DefinirClePrimaire(s, "PK_VLT_PAYS", {ident});
  AjouterIndexUnique(s, "IX_VLT_PAYS_NOM", {nom});
  AjouterIndexUnique(s, "IX_VLT_PAYS_NATIONALITE", {nationalite});
  return true;
}

void TNetPays::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t numeroLigne) {
  std::vector<uint8_t> octets;
  if (!EnregistrementDeLigneSQL(*this, numeroLigne, octets)) return;
  const auto& p = *reinterpret_cast<const TypePaysStocke*>(octets.data());
  ValeurCardinal(ligne, "IDENT", p.Ident);
  ValeurTexte(ligne, "CODE", p.Code);
  ValeurTexte(ligne, "NOM", p.Nom);
  ValeurTexte(ligne, "NATIONALITE", p.Nationalite);
}

IPtr<IResultat> TNetPaysAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  auto& p = *static_cast<TypePaysXi*>(xi);
  p.Ident = NouvelIdent();
  ChaineDepuisOctets(p.Code, stocke, 0, 4);
  ChaineDepuisOctets(p.Nom, stocke, 4, 31);
  ChaineDepuisOctets(p.Nationalite, stocke, 35, 31);
  return nullptr;
}

// ---- Places -----------------------------------------------------------------------

const TClasseNetXi& TNetLieu::Table(const TypeVersion& version) {
  return LecteurSelonVersion(version, {{{6, 0, 99}, &ClasseLecteur<TNetLieuAvant7_0_0>}}, ReferenceClasse());
}

TNetXi* TNetLieu::TablePays() const { return Base() ? Base()->TableParNom("PAYS") : nullptr; }

void TNetLieu::DeclarerIndex() {
  XiDeclarerIndex(Xi(), IndexLieuPays, 1, false);
  XiDeclarerChampIndex(Xi(), IndexLieuPays, 1, &LieuCourant().Pays, 4, ComparerCardinal);
  IndexChaine(Xi(), IndexLieuLibelle, &LieuCourant().Libelle, sizeof(TypeChaineCourte30), true);
}

IPtr<IResultat> TNetLieu::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  const auto& s = *static_cast<const TypeLieuStocke*>(stocke);
  auto& l = *static_cast<TypeLieuXi*>(xi);
  IPtr<IResultat> erreur;
  TNetXi* pays = TablePays();
  l.Ident = s.Ident;
  l.Pays = pays ? pays->ConvertirIdentEnNumero(s.IdentPays, false, 0, false, erreur, this) : 0;
  l.Libelle = s.Libelle;
  return erreur;
}

IPtr<IResultat> TNetLieu::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  const auto& l = *static_cast<const TypeLieuXi*>(xi);
  auto& s = *static_cast<TypeLieuStocke*>(stocke);
  IPtr<IResultat> erreur;
  TNetXi* pays = TablePays();
  s.Ident = l.Ident;
  s.IdentPays = pays ? pays->ConvertirNumeroEnIdent(l.Pays, false, 0, false, erreur, this) : 0;
  s.Libelle = l.Libelle;
  return erreur;
}

bool TNetLieu::StructureSQL(TStructureTable& s) {
  s.Nom = "VLT_LIEU";
  auto* ident = AjouterColonne<TStructureChampCardinal>(s, true, "IDENT");
  auto* libelle = AjouterColonne<TStructureChampChaine>(s, true, "LIBELLE", 30);
  auto* pays = AjouterColonne<TStructureChampReference>(s, false, "IDENTPAYS");
  DefinirClePrimaire(s, "PK_VLT_LIEU", {ident});
  AjouterCleEtrangere(s, "FK_LIEUPAYS", pays, "PAYS");
  AjouterIndexUnique(s, "IX_VLT_LIEU", {libelle});
  return true;
}

void TNetLieu::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t numeroLigne) {
  std::vector<uint8_t> octets;
  if (!EnregistrementDeLigneSQL(*this, numeroLigne, octets)) return;
  const auto& l = *reinterpret_cast<const TypeLieuStocke*>(octets.data());
  ValeurCardinal(ligne, "IDENT", l.Ident);
  ValeurTexte(ligne, "LIBELLE", l.Libelle);
  ValeurCardinal(ligne, "IDENTPAYS", l.IdentPays);
}

IPtr<IResultat> TNetLieuAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  auto& l = *static_cast<TypeLieuXi*>(xi);
  l.Ident = NouvelIdent();
  ChaineDepuisOctets(l.Libelle, stocke, 0, 32);
  const uint32_t position = MotDepuisOctets(stocke, 32);
  auto* pays = dynamic_cast<TNetXiVT*>(TablePays());
  l.Pays = pays ? pays->ResoudrePosition(position, false, 0, false, this) : 0;
  if (position != 0 && l.Pays == 0)
    return NouvelleErreur(Format(NetXiVT_RS_PositionInconnue_SD.Texte(), {Nom(), position}));
  return nullptr;
}

// ---- Admission modes --------------------------------------------------------------

const TClasseNetXi& TNetModaliteAdmission::Table(const TypeVersion& version) {
  return LecteurSelonVersion(version, {{{6, 0, 99}, &ClasseLecteur<TNetModaliteAdmissionAvant7_0_0>}},
                             ReferenceClasse());
}

void TNetModaliteAdmission::DeclarerIndex() {
  IndexChaine(Xi(), IndexModaliteAdmissionLibelle, &ModaliteAdmissionCourante().Libelle, sizeof(TypeChaineCourte<60>),
              true);
}

bool TNetModaliteAdmission::StructureSQL(TStructureTable& s) {
  s.Nom = "VLT_MODALITEADMISSION";
  auto* ident = AjouterColonne<TStructureChampCardinal>(s, true, "IDENT");
  auto* libelle = AjouterColonne<TStructureChampChaine>(s, true, "LIBELLE", 60);
  DefinirClePrimaire(s, "PK_VLT_MODALITEADMISSION", {ident});
  AjouterIndexUnique(s, "IX_VLT_MODALITEADMISSION", {libelle});
  return true;
}

void TNetModaliteAdmission::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t numeroLigne) {
  std::vector<uint8_t> octets;
  if (!EnregistrementDeLigneSQL(*this, numeroLigne, octets)) return;
  const auto& m = *reinterpret_cast<const TypeModaliteAdmissionStocke*>(octets.data());
  ValeurCardinal(ligne, "IDENT", m.Ident);
  ValeurTexte(ligne, "LIBELLE", m.Libelle);
}

IPtr<IResultat> TNetModaliteAdmissionAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  auto& m = *static_cast<TypeModaliteAdmissionXi*>(xi);
  m.Ident = NouvelIdent();
  ChaineDepuisOctets(m.Libelle, stocke, 0, 61);
  return nullptr;
}

// ---- Routines ---------------------------------------------------------------------

void InitialiserPays(TypePaysXi& pays) { pays = TypePaysXi{}; }
void InitialiserLieu(TypeLieuXi& lieu) { lieu = TypeLieuXi{}; }
void InitialiserModaliteAdmission(TypeModaliteAdmissionXi& modalite) { modalite = TypeModaliteAdmissionXi{}; }

void EmpilerPositionPays() {
  if (XiPays) XiEmpiler(XiPays);
}
void DepilerPositionPays() {
  if (XiPays) XiDepiler(XiPays);
}
void EmpilerPositionLieu() {
  if (XiLieu) XiEmpiler(XiLieu);
}
void DepilerPositionLieu() {
  if (XiLieu) XiDepiler(XiLieu);
}
void EmpilerPositionModaliteAdmission() {
  if (XiModaliteAdmission) XiEmpiler(XiModaliteAdmission);
}
void DepilerPositionModaliteAdmission() {
  if (XiModaliteAdmission) XiDepiler(XiModaliteAdmission);
}

// None of the three tables has a default article.
uint32_t NumeroPaysParDefaut() { return 0; }
uint32_t NumeroLieuParDefaut() { return 0; }
uint32_t NumeroModaliteAdmissionParDefaut() { return 0; }
uint32_t PaysParDefautDuLieu() { return NumeroPaysParDefaut(); }

void NomPaysCourant(std::string& texte) { texte = XiPays ? PaysCourant().Nom.Texte() : std::string(); }
void NationalitePaysCourant(std::string& texte) { texte = XiPays ? PaysCourant().Nationalite.Texte() : std::string(); }
void CodePaysCourant(std::string& texte) { texte = XiPays ? PaysCourant().Code.Texte() : std::string(); }

void NomPays(uint32_t numero, std::string& texte) {
  TypePaysXi p;
  texte = Lire(XiPays, numero, p) ? p.Nom.Texte() : std::string();
}
void NationalitePays(uint32_t numero, std::string& texte) {
  TypePaysXi p;
  texte = Lire(XiPays, numero, p) ? p.Nationalite.Texte() : std::string();
}
void CodePays(uint32_t numero, std::string& texte) {
  TypePaysXi p;
  texte = Lire(XiPays, numero, p) ? p.Code.Texte() : std::string();
}

void LibelleLieuCourant(TypeChaineCourte30& valeur) { valeur = XiLieu ? LieuCourant().Libelle : TypeChaineCourte30{}; }
void LibelleLieu(uint32_t numero, TypeChaineCourte30& valeur) {
  TypeLieuXi l;
  Lire(XiLieu, numero, l);
  valeur = l.Libelle;
}

void LibelleModaliteAdmissionCourante(std::string& texte) {
  texte = XiModaliteAdmission ? ModaliteAdmissionCourante().Libelle.Texte() : std::string();
}
void LibelleModaliteAdmission(uint32_t numero, std::string& texte) {
  TypeModaliteAdmissionXi m;
  texte = Lire(XiModaliteAdmission, numero, m) ? m.Libelle.Texte() : std::string();
}

bool ChercherLieuParLibelle(const TypeChaineCourte30& libelle) {
  if (!XiLieu) return false;
  LieuCourant().Libelle = libelle;
  return ChercherOuRevenir(XiLieu, IndexLieuLibelle);
}

bool ChercherModaliteAdmissionParLibelle(const TypeChaineCourte<60>& libelle) {
  if (!XiModaliteAdmission) return false;
  ModaliteAdmissionCourante().Libelle = libelle;
  return ChercherOuRevenir(XiModaliteAdmission, IndexModaliteAdmissionLibelle);
}

uint32_t ListerLieuxDuPays(uint32_t pays, TCardinalDynArray& numeros) {
  numeros.clear();
  if (!XiLieu) return 0;
  TypeLieuXi cle{};
  cle.Pays = pays;
  TListeCardinal liste;
  XiListerEgaux(XiLieu, IndexLieuPays, &cle, liste);
  for (uint32_t n : liste.ToArray()) numeros.push_back(n);
  return uint32_t(numeros.size());
}

bool PaysCourantUtilise() { return XiPays && ArticleReferenceAilleurs("PAYS", XiArticleCourant(XiPays), "ELEVE"); }

bool LieuCourantUtilise() {
  if (!XiLieu) return false;
  const uint32_t n = XiArticleCourant(XiLieu);
  return ArticleReferenceAilleurs("LIEU", n, "ELEVE") || ArticleReferenceAilleurs("LIEU", n, "RESSOURCE");
}

bool ModaliteAdmissionCouranteUtilisee() {
  return XiModaliteAdmission &&
         ArticleReferenceAilleurs("MODALITEADMISSION", XiArticleCourant(XiModaliteAdmission), "ELEVE");
}

}  // namespace vt
