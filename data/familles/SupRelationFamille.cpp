#include "data/familles/SupRelationFamille.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/LectureAncienne.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TableEntite.h"

#include <algorithm>

#include "data/commun/TablesLiens.h"
#include "data/ressources/AccesRessources.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/object/Exceptions.h"
#include "foundation/text/Format.h"
#include "services/traitements/TraitementsVT_Famille.h"

namespace vt {

void* XiRelationFamille = nullptr;

VT_PORT_INSTALLE(TMiseAJourClassementMatiere, MiseAJourClassement, InstallerMiseAJourClassementMatiere)

namespace {

template <class F>
TCardinalDynArray Plage(int32_t k, const TypeRelationFamilleXi& cle, F&& garder) {
  return PlageDeCle(XiRelationFamille, k, cle, std::forward<F>(garder));
}

uint32_t Remplir(TArrayOfNumero* tableau, const TCardinalDynArray& numeros) {
  if (!tableau) return 0;
  tableau->Vider();
  for (uint32_t n : numeros) tableau->Ajouter(n);
  return uint32_t(numeros.size());
}

TCardinalDynArray ListeDeLaFamille(uint32_t famille) {
  TypeRelationFamilleXi cle{};
  cle.Famille = famille;
  return Plage(IndexRelationFamilleSousFamille, cle, [&](const TypeRelationFamilleXi& r) { return r.Famille == famille; });
}

bool Parcourir(const TCardinalDynArray& relations, const TypeRoutineParcours& routine, void* donnees) {
  if (!XiRelationFamille) return false;
  TPositionXi position(XiRelationFamille);
  TPositionXi positionFamille(XiFamille);
  for (uint32_t n : relations) {
    if (!XiLire(XiRelationFamille, n)) continue;
    if (routine(donnees)) return true;
  }
  return false;
}
}  // namespace

const char* DonneeDuGenreFamille(TypeGenreFamilles genre) {
  switch (genre) {
    case GF_Matieres:
      return "MATIERE";
    case GF_Eleves:
      return "ELEVE";
    case GF_Cursus:
      return "CURSUS";
    case GF_Modules:
      return "MODULE";
    default:
      return "RESSOURCE";
  }
}

VT_DEFINIR_TABLE_LECTEURS(TNetRelationFamille, {{6, 0, 99}, &ClasseLecteur<TNetRelationFamilleAvant7_0_0>})

TNetXi* TNetRelationFamille::TableDe(const char* donnee) const { return TableDeBase(Base(), donnee); }

VT_VIDER_AVEC_VERIFICATEURS(TNetRelationFamille, TNetXiVT,
                            TVerificateurFamilleDeRelationFamille, TVerificateurSousFamilleDeRelationFamille,
                            TVerificateurElementDeRelationFamille)

void TNetRelationFamille::DeclarerIndex() {
  TypeRelationFamilleXi& r = *static_cast<TypeRelationFamilleXi*>(Xi());
  void* xi = Xi();
  DeclarerIndexChamps(xi, IndexRelationFamilleElement, true,
                      {ChampCardinal(r.Element), ChampCardinal(r.Famille), {&r.Genre, 1, ComparerByte},
                       ChampCardinal(r.SousFamille)});
  DeclarerIndexChamps(xi, IndexRelationFamilleFamilleElement, false,
                      {ChampCardinal(r.Famille), ChampCardinal(r.Element)});
  DeclarerIndexChamps(xi, IndexRelationFamilleFamilleGenre, false,
                      {ChampCardinal(r.Famille), {&r.Genre, 1, ComparerByte}, ChampCardinal(r.Element)});
  DeclarerIndexChamps(xi, IndexRelationFamilleSousFamille, false,
                      {ChampCardinal(r.Famille), ChampCardinal(r.SousFamille)});
  DeclarerIndexChamps(xi, IndexRelationFamilleElementGenre, false,
                      {ChampCardinal(r.Element), {&r.Genre, 1, ComparerByte}});
}

constexpr TypeReferenceLien<TypeRelationFamilleStocke, TypeRelationFamilleXi> ReferencesFamille[] = {
    {&TypeRelationFamilleStocke::IdentFamille, &TypeRelationFamilleXi::Famille, "FAMILLE"},
    {&TypeRelationFamilleStocke::IdentSousFamille, &TypeRelationFamilleXi::SousFamille, "SOUSFAMILLE"}};

IPtr<IResultat> TNetRelationFamille::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  return ReferencesVersXi(this, stocke, xi, ReferencesFamille, [this](const auto& s, auto& r, auto& erreur) {
    r.Genre = s.Genre;
    TNetXi* elements = TableElements(s.Genre);
    // Without the table of its kind (not in this base yet) the element keeps
    // its IDENT, so that a save writes it back unchanged.
    r.Element = elements ? elements->ConvertirIdentEnNumero(s.IdentElement, true, 0, false, erreur, this) : s.IdentElement;
  });
}

IPtr<IResultat> TNetRelationFamille::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  return ReferencesVersStocke(this, xi, stocke, ReferencesFamille, [this](const auto& r, auto& s, auto& erreur) {
    s.Genre = r.Genre;
    TNetXi* elements = TableElements(r.Genre);
    s.IdentElement = elements ? elements->ConvertirNumeroEnIdent(r.Element, true, 0, false, erreur, this) : r.Element;
  });
}

void TNetRelationFamille::AvantModification(uint8_t genre, uint32_t numero, const void* xi) {
  if (genre == 2) {
    TypeRelationFamilleXi r;
    if (LireEnregistrement(Xi(), numero, &r, sizeof r) && r.Genre == GF_Matieres && MiseAJourClassement()) {
      TPositionXi position(XiFamille);
      MiseAJourClassement()(r.Element);
    }
  }
  TNetXiVT::AvantModification(genre, numero, xi);
}

void TNetRelationFamille::ApresModification(uint8_t genre, uint32_t numero) {
  TNetXiVT::ApresModification(genre, numero);
  if (genre == 2) return;
  TypeRelationFamilleXi r;
  if (LireEnregistrement(Xi(), numero, &r, sizeof r) && r.Genre == GF_Matieres && MiseAJourClassement()) {
    TPositionXi position(XiFamille);
    MiseAJourClassement()(r.Element);
  }
}

bool TNetRelationFamille::StructureSQL(TStructureTable& t) {
  OuvrirTableSQL(t, "VLT_RELATIONFAMILLE");
  auto* element = AjouterColonne<TStructureChampReference>(t, true, "IDENTELEMENT");
  auto* genre = AjouterColonne<TStructureChampChaine>(t, false, "GENREFAMILLE", 50);
  auto* famille = AjouterColonne<TStructureChampReference>(t, true, "IDENTFAMILLE");
  auto* sousFamille = AjouterColonne<TStructureChampReference>(t, true, "IDENTSOUSFAMILLE");
  AjouterCleEtrangere(t, "FK_RELATIONFAMILLEFAMILLE", famille, "FAMILLE");
  AjouterCleEtrangere(t, "FK_RELATIONFAMILLESOUSFAMILLE", sousFamille, "SOUSFAMILLE");
  return FermerTableSQL(t, "IX_VLT_RELATIONFAMILLE", {element, famille, genre, sousFamille});
}

VT_LIGNE_SQL(TNetRelationFamille, TypeRelationFamilleStocke, s) {
  ValeurCardinal(ligne, "IDENTELEMENT", s.IdentElement);
  ValeurTexte(ligne, "GENREFAMILLE", TexteGenreFamille(s.Genre));
  ValeurCardinal(ligne, "IDENTFAMILLE", s.IdentFamille);
  ValeurCardinal(ligne, "IDENTSOUSFAMILLE", s.IdentSousFamille);
}

IPtr<IResultat> TNetRelationFamilleAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  const auto& a = *static_cast<const TypeRelationFamilleAncienne*>(stocke);
  auto& r = ArticleNeuf<TypeRelationFamilleXi>(xi, NouvelIdent());
  r.Famille = NumeroDePosition(TableDe("FAMILLE"), a.PositionFamille, this);
  r.SousFamille = NumeroDePosition(TableDe("SOUSFAMILLE"), a.PositionSousFamille, this);
  r.Genre = GF_Matieres;
  r.Element = 0;
  TypeFamilleXi f;
  if (r.Famille != 0 && LireEnregistrement(XiFamille, r.Famille, &f, sizeof f)) {
    // The kind was not stored: the family's kinds tell it, subjects first;
    // for resources the last of teachers, diplomas, rooms that holds wins.
    const TypeGenresFamilles g = f.Genres;
    if (g.Contient(GF_Matieres)) r.Genre = GF_Matieres;
    else if (g.Contient(GF_Eleves)) r.Genre = GF_Eleves;
    else if (g.Contient(GF_Cursus)) r.Genre = GF_Cursus;
    else if (g.Contient(GF_Modules)) r.Genre = GF_Modules;
    else {
      r.Genre = TypeGenreFamilles(0);
      if (g.Contient(GF_Professeurs)) r.Genre = GF_Professeurs;
      if (g.Contient(GF_Classes)) r.Genre = GF_Classes;
      if (g.Contient(GF_Salles)) r.Genre = GF_Salles;
    }
    r.Element = NumeroDePosition(TableDe(DonneeDuGenreFamille(r.Genre)), a.PositionElement, this);
  }
  return ErreurPremierePositionInconnue(
      *this, {{r.Famille, a.PositionFamille}, {r.SousFamille, a.PositionSousFamille}, {r.Element, a.PositionElement}});
}

VT_VERIFIER_LIEN(TVerificateurFamilleDeRelationFamille, TNetXiVT, &TypeRelationFamilleXi::Famille, "FAMILLE",
                 SupRelationFamille_RS_Famille)

IPtr<IResultat> TVerificateurSousFamilleDeRelationFamille::VerifierArticle(TOptionsVerificationArticle*) {
  TNetXi* sousFamilles = TableDeBase(Base(), "SOUSFAMILLE");
  if (sousFamilles && sousFamilles->ArticleExiste(static_cast<const TypeRelationFamilleXi*>(Table->Xi())->SousFamille))
    return nullptr;
  return CreerErreur(SupRelationFamille_RS_SousFamille.Texte());
}

IPtr<IResultat> TVerificateurElementDeRelationFamille::VerifierArticle(TOptionsVerificationArticle*) {
  const auto& r = *static_cast<const TypeRelationFamilleXi*>(Table->Xi());
  TNetXi* familles = TableDeBase(Base(), "FAMILLE");
  TypeFamilleXi f;
  if (!familles || !familles->ArticleExiste(r.Famille)) return CreerErreur(SupRelationFamille_RS_Famille.Texte());
  familles->LireDans(r.Famille, &f);
  if (!f.Genres.Contient(r.Genre)) return CreerErreur(SupRelationFamille_RS_Genre.Texte());
  const TChaineRessource* texte = &SupRelationFamille_RS_Ressource;
  switch (r.Genre) {
    case GF_Matieres: texte = &SupRelationFamille_RS_Matiere; break;
    case GF_Eleves: texte = &SupRelationFamille_RS_Eleve; break;
    case GF_Cursus: texte = &SupRelationFamille_RS_Cursus; break;
    case GF_Modules: texte = &SupRelationFamille_RS_Module; break;
    default: break;
  }
  return ExigerArticleVivant(*this, DonneeDuGenreFamille(r.Genre), r.Element, *texte);
}

VT_DEFINIR_ROUTINES_POSITION(RelationFamille, XiRelationFamille)

uint32_t RelationsDeLaFamille(uint32_t famille, TArrayOfNumero* relations) {
  return Remplir(relations, ListeDeLaFamille(famille));
}

uint32_t RelationsDeLaFamilleDuGenre(uint32_t famille, TypeGenreFamilles genre, TArrayOfNumero* relations) {
  TypeRelationFamilleXi cle{};
  cle.Famille = famille;
  cle.Genre = genre;
  return Remplir(relations, Plage(IndexRelationFamilleFamilleGenre, cle, [&](const TypeRelationFamilleXi& r) {
                   return r.Famille == famille && r.Genre == genre;
                 }));
}

uint32_t RelationsDeLElementDansLaFamille(uint32_t famille, uint32_t element, TypeGenreFamilles genre,
                                          TArrayOfNumero* relations) {
  TypeRelationFamilleXi cle{};
  cle.Famille = famille;
  cle.Genre = genre;
  cle.Element = element;
  return Remplir(relations, Plage(IndexRelationFamilleFamilleGenre, cle, [&](const TypeRelationFamilleXi& r) {
                   return r.Famille == famille && r.Genre == genre && r.Element == element;
                 }));
}

uint32_t RelationsDeLaSousFamille(uint32_t sousFamille, TArrayOfNumero* relations) {
  TypeRelationFamilleXi cle{};
  cle.Famille = FamilleDeLaSousFamille(sousFamille);
  cle.SousFamille = sousFamille;
  return Remplir(relations, Plage(IndexRelationFamilleSousFamille, cle, [&](const TypeRelationFamilleXi& r) {
                   return r.Famille == cle.Famille && r.SousFamille == sousFamille;
                 }));
}

uint32_t RelationDeLElementDansLaSousFamille(uint32_t sousFamille, uint32_t element, TypeGenreFamilles genre) {
  if (!XiRelationFamille) return 0;
  TypeRelationFamilleXi cle{};
  cle.Element = element;
  cle.Famille = FamilleDeLaSousFamille(sousFamille);
  cle.Genre = genre;
  cle.SousFamille = sousFamille;
  return XiTrouverEgal(XiRelationFamille, IndexRelationFamilleElement, &cle);
}

void SousFamillesDeLElement(uint32_t element, TypeGenreFamilles genre, TCardinalDynArray& sousFamilles) {
  sousFamilles.clear();
  TypeRelationFamilleXi cle{};
  cle.Element = element;
  cle.Genre = genre;
  TypeRelationFamilleXi r;
  for (uint32_t n : Plage(IndexRelationFamilleElementGenre, cle, [&](const TypeRelationFamilleXi& x) {
         return x.Element == element && x.Genre == genre;
       })) {
    XiLireDans(XiRelationFamille, n, &r);
    sousFamilles.push_back(uint32_t{r.SousFamille});
  }
  std::sort(sousFamilles.begin(), sousFamilles.end());
  sousFamilles.erase(std::unique(sousFamilles.begin(), sousFamilles.end()), sousFamilles.end());
}

void RelationsDesFamillesDuGenre(TypeGenreFamilles genre, TCardinalDynArray& relations) {
  relations.clear();
  if (!XiRelationFamille) return;
  TypeCurseurXi curseur;
  XiCurseurPremier(curseur, XiRelationFamille, 0);
  TypeRelationFamilleXi r;
  while (XiCurseurSuivantLire(curseur, &r)) {
    if (GenresDeLaFamille(r.Famille).Contient(genre))
      relations.push_back(curseur.article);
  }
}

bool ParcourirRelationsDeLaFamille(uint32_t famille, const TypeRoutineParcours& routine, void* donnees) {
  return Parcourir(ListeDeLaFamille(famille), routine, donnees);
}

bool ParcourirRelationsDeLaFamilleCourante(const TypeRoutineParcours& routine, void* donnees) {
  return XiFamille && ParcourirRelationsDeLaFamille(XiArticleCourant(XiFamille), routine, donnees);
}

bool ParcourirRelationsDeLaSousFamilleCourante(const TypeRoutineParcours& routine, void* donnees) {
  if (!XiSousFamille) return false;
  TPositionXi position(XiSousFamille);
  TPossede<TArrayOfNumero> relations(TArrayOfNumero::Create(false, false));
  RelationsDeLaSousFamille(XiArticleCourant(XiSousFamille), relations.get());
  TCardinalDynArray liste;
  for (int32_t i = 0; i < relations->GetNombreElements(); ++i) liste.push_back(relations->Element(i));
  return Parcourir(liste, routine, donnees);
}

std::string TexteGenreFamille(TypeGenreFamilles genre) { return NomGenreFamille(genre); }

uint32_t IdentElementDuGenre(TypeGenreFamilles genre, uint32_t numero) {
  TNetXi* table = TableDeBase(BaseCourante(), DonneeDuGenreFamille(genre));
  return table ? table->IdentDeNumero(numero) : 0;
}

uint32_t NumeroElementDuGenre(TypeGenreFamilles genre, uint32_t ident) {
  TNetXi* table = TableDeBase(BaseCourante(), DonneeDuGenreFamille(genre));
  return table && ident != 0 ? table->NumeroDIdent(ident) : 0;
}

void EcrireNumeroEtGenreFamille(IFormatter* formateur, const TNumeroEtGenreFamille& element) {
  formateur->EcrireCardinal(IdentElementDuGenre(element.Genre, element.Numero));
  formateur->EcrireCardinal(uint32_t(element.Genre));
}

void LireNumeroEtGenreFamille(IFormatter* formateur, TNumeroEtGenreFamille& element) {
  uint32_t ident = 0, genre = 0;
  formateur->LireCardinal(ident);
  formateur->LireCardinal(genre);
  element.Genre = TypeGenreFamilles(genre < NombreGenresFamilles ? genre : 0);
  element.Numero = NumeroElementDuGenre(element.Genre, ident);
}

void EcrireTableauNumerosEtGenreFamille(IFormatter* formateur, const TTableauNumerosEtGenreFamille& elements) {
  const int32_t nombre = elements.Numeros ? elements.Numeros->GetNombreElements() : 0;
  formateur->EcrireInteger(nombre);
  formateur->EcrireBoolean(elements.Numeros && elements.Numeros->DoublonsAutorises());
  formateur->EcrireBoolean(elements.Numeros && elements.Numeros->ToujoursTrie());
  formateur->EcrireCardinal(uint32_t(elements.Genre));
  for (int32_t i = 0; i < nombre; ++i)
    formateur->EcrireCardinal(IdentElementDuGenre(elements.Genre, elements.Numeros->Element(i)));
}

void LireTableauNumerosEtGenreFamille(IFormatter* formateur, TTableauNumerosEtGenreFamille& elements) {
  int32_t nombre = 0;
  bool doublons = false, trie = false;
  uint32_t genre = 0;
  formateur->LireInteger(nombre);
  formateur->LireBoolean(doublons);
  formateur->LireBoolean(trie);
  formateur->LireCardinal(genre);
  // Each element takes at least 4 bytes: a count beyond what remains is a
  // damaged stream, refused before the array is sized for it.
  if (nombre < 0 || int64_t(nombre) * 4 > OctetsRestants(formateur))
    throw EReadError(Flux_RS_ErreurLecture.Texte());
  elements.Genre = TypeGenreFamilles(genre < NombreGenresFamilles ? genre : 0);
  TArrayOfNumero* numeros = TArrayOfNumero::Create(doublons, trie);
  TPossede<TArrayOfNumero> garde(numeros);
  numeros->SetTaille(nombre);
  for (int32_t i = 0; i < nombre; ++i) {
    uint32_t ident = 0;
    formateur->LireCardinal(ident);
    numeros->Ajouter(NumeroElementDuGenre(elements.Genre, ident));
  }
  Detruire(elements.Numeros);
  elements.Numeros = garde.release();
}

void ConvertirRelationsFamilleAvant6(const TypeVersion& version) {
  TNetXi* table = TableDeBase(BaseCourante(), "RELATIONFAMILLE");
  if (!XiRelationFamille || !table || !EstAnterieureA(version, {6, 0, 6})) return;
  TCardinalDynArray relations;
  RelationsDesFamillesDuGenre(GF_Classes, relations);
  TypeRelationFamilleXi r;
  for (uint32_t n : relations) {
    if (!LireEnregistrement(XiRelationFamille, n, &r, sizeof r)) continue;
    if (r.Genre != GF_Classes || GenreRessource(r.Element) != TypeGenreRessource::Classe) continue;
    TCardinalDynArray parties;
    TClasse::TDEtOptionsDeLaClasse(r.Element, parties);
    for (uint32_t partie : parties) {
      if (RelationDeLElementDansLaSousFamille(r.SousFamille, partie, GF_Classes) != 0) continue;
      // Made as internal processing, as every article the reading adds: no
      // user's missing right may leave the parts outside their class's
      // sub-family. A refusal leaves the part as it was.
      TypeRelationFamilleXi nouvelle{};
      nouvelle.Element = partie;
      nouvelle.Genre = GF_Classes;
      nouvelle.Famille = r.Famille;
      nouvelle.SousFamille = r.SousFamille;
      CreerArticleInterne(table, &nouvelle);
    }
  }
}

}  // namespace vt
