#include "services/traitements/TraitementsVT_Curriculum.h"

#include "database/model/Possede.h"
#include "services/contrats/ServiceVT_ApportMatiere.h"
#include "services/contrats/ServiceVT_Cursus.h"
#include "services/contrats/ServiceVT_Matiere.h"
#include "services/contrats/ServiceVT_Module.h"
#include "services/contrats/ServiceVT_Partition.h"
#include "services/contrats/ServiceVT_PersonnalisationCursus.h"
#include "services/contrats/ServiceVT_Programme.h"
#include "services/contrats/ServiceVT_RelationRessources.h"
#include "services/traitements/TraitementsReference.h"

namespace vt {

namespace {
constexpr std::string_view Apports = "APPORTMATIERE";
constexpr std::string_view Cursus = "CURSUS";
constexpr std::string_view Modules = "MODULE";
constexpr std::string_view Personnalisations = "RELATIONAPPORTPERIODE";
constexpr std::string_view Programmes = "PRO";

// The element and its kind travel as a temporary object, freed in every case.
TPossede<TNumeroEtGenreApport> Element(uint32_t element, TypeGenreApport genre) {
  return TPossede<TNumeroEtGenreApport>(Nouveau<TNumeroEtGenreApport>(element, genre));
}
}  // namespace

// ---- Subjects ----

namespace {
constexpr std::string_view Matieres = "MATIERE";
template <class F>
bool AppelMatiere(F&& appel) {
  return AppelerService<IServiceMatiere>(std::forward<F>(appel));
}
}  // namespace

bool CreerMatiere(const std::string& code, const std::string& libelle) {
  const std::string c = TexteCourt(code, 16), l = TexteCourt(libelle, 30);
  return CreerParService<IServiceMatiere>([&](IServiceMatiere& s, uint32_t& n) { return s.Creer(c, l, n); },
                                          [](uint32_t n) { return RelireArticle(Matieres, n); });
}

bool ModifierChampsImportationMatiere(uint32_t matiere, const std::string& code, const std::string& libelle,
                                      const std::string& libelleLong, uint32_t maxHeuresJour, uint32_t maxHeuresHebdo,
                                      const std::string& identifiant) {
  const std::string i = TexteCourt(identifiant, 80), n = TexteCourt(libelleLong, 65), l = TexteCourt(libelle, 30),
                    c = TexteCourt(code, 16);
  return AppelMatiere([&](IServiceMatiere& s) {
    return s.ModifierChampsImportation(matiere, c, l, n, maxHeuresJour, maxHeuresHebdo, i);
  });
}
bool ModifierChampsImportationMatiereCourante(const std::string& code, const std::string& libelle,
                                              const std::string& libelleLong, uint32_t maxHeuresJour,
                                              uint32_t maxHeuresHebdo, const std::string& identifiant) {
  return ModifierChampsImportationMatiere(ArticleCourantDe(Matieres), code, libelle, libelleLong, maxHeuresJour,
                                          maxHeuresHebdo, identifiant);
}
bool ModifierCodeMatiere(uint32_t matiere, const std::string& code) {
  const std::string c = TexteCourt(code, 16);
  return AppelMatiere([&](IServiceMatiere& s) { return s.ModifierCode(matiere, c); });
}
bool ModifierLibelleMatiere(uint32_t matiere, const std::string& libelle) {
  const std::string l = TexteCourt(libelle, 30);
  return AppelMatiere([&](IServiceMatiere& s) { return s.ModifierLibelle(matiere, l); });
}
bool ModifierNomCompletMatiere(uint32_t matiere, const std::string& nomComplet) {
  const std::string n = TexteCourt(nomComplet, 65);
  return AppelMatiere([&](IServiceMatiere& s) { return s.ModifierNomComplet(matiere, n); });
}
bool ModifierIdentifiantMatiere(uint32_t matiere, const std::string& identifiant) {
  const std::string i = TexteCourt(identifiant, 80);
  return AppelMatiere([&](IServiceMatiere& s) { return s.ModifierIdentifiant(matiere, i); });
}
bool ModifierIdentifiantMatiereCourante(const std::string& identifiant) {
  return ModifierIdentifiantMatiere(ArticleCourantDe(Matieres), identifiant);
}
bool ModifierCoeffMatiere(uint32_t matiere, uint32_t coeff) {
  return AppelMatiere([&](IServiceMatiere& s) { return s.ModifierCoeff(matiere, coeff); });
}
bool ModifierCoeffMatiereCourante(uint32_t coeff) { return ModifierCoeffMatiere(ArticleCourantDe(Matieres), coeff); }
bool ModifierMHJDuTableauMatieres(const TCardinalDynArray& matieres, uint32_t maxHeuresJour) {
  return AppelerServiceSurTableau<IServiceMatiere>(matieres, [&](IServiceMatiere& s) {
    return s.ModifierMHJDuTableau(matieres, maxHeuresJour, OOT_ContinuerSiErreur);
  });
}
bool ModifierMHHDuTableauMatieres(const TCardinalDynArray& matieres, uint32_t maxHeuresHebdo) {
  return AppelerServiceSurTableau<IServiceMatiere>(matieres, [&](IServiceMatiere& s) {
    return s.ModifierMHHDuTableau(matieres, maxHeuresHebdo, OOT_ContinuerSiErreur);
  });
}
bool ModifierMaxHeuresJourMatiere(uint32_t matiere, uint32_t maxHeuresJour) {
  return AppelMatiere([&](IServiceMatiere& s) { return s.ModifierMaxHeuresJour(matiere, maxHeuresJour); });
}
bool ModifierMaxHeuresHebdoMatiere(uint32_t matiere, uint32_t maxHeuresHebdo) {
  return AppelMatiere([&](IServiceMatiere& s) { return s.ModifierMaxHeuresHebdo(matiere, maxHeuresHebdo); });
}
bool ModifierCouleurMatiere(uint32_t matiere, TColor couleur) {
  return AppelMatiere([&](IServiceMatiere& s) { return s.ModifierCouleur(matiere, couleur); });
}
bool ModifierCouleurTableauMatieres(const TCardinalDynArray& matieres, TColor couleur) {
  return AppelerServiceSurTableau<IServiceMatiere>(
      matieres, [&](IServiceMatiere& s) { return s.ModifierCouleurTableau(matieres, couleur, OOT_ContinuerSiErreur); });
}
bool ModifierPublicationMatiere(uint32_t matiere, bool publie) {
  return AppelMatiere([&](IServiceMatiere& s) { return s.ModifierPublication(matiere, publie); });
}
bool ModifierPublicationMatiereCourante(bool publie) {
  return ModifierPublicationMatiere(ArticleCourantDe(Matieres), publie);
}
bool ModifierPublicationTableauMatieres(const TCardinalDynArray& matieres, bool publie) {
  return AppelerServiceSurTableau<IServiceMatiere>(matieres, [&](IServiceMatiere& s) {
    return s.ModifierPublicationTableau(matieres, publie, OOT_ContinuerSiErreur);
  });
}
bool ModifierNonImprimableMatiere(uint32_t matiere, bool nonImprimable) {
  return AppelMatiere([&](IServiceMatiere& s) { return s.ModifierNonImprimable(matiere, nonImprimable); });
}
bool ModifierNonImprimableMatiereCourante(bool nonImprimable) {
  return ModifierNonImprimableMatiere(ArticleCourantDe(Matieres), nonImprimable);
}
bool ModifierProprioTableauMatieres(const TCardinalDynArray& matieres, const std::string& utilisateur) {
  return AppelerServiceSurTableau<IServiceMatiere>(matieres, [&](IServiceMatiere& s) {
    return s.ModifierProprioTableau(matieres, utilisateur, OOT_ContinuerSiErreur);
  });
}
bool EffacerIdentifiantTableauMatieres(const TCardinalDynArray& matieres) {
  return AppelerServiceSurTableau<IServiceMatiere>(
      matieres, [&](IServiceMatiere& s) { return s.EffacerIdentifiantTableau(matieres, OOT_ContinuerSiErreur); });
}
bool SupprimerTableauMatieres(const TCardinalDynArray& matieres, TCardinalDynArray* echecs) {
  if (matieres.empty()) return true;
  TPossede<TArrayOfNumero> tableauEchecs(TArrayOfNumero::Create(false, false));
  const bool ok = AppelerServiceAvecEchecs<IServiceMatiere>(
      [&](IServiceMatiere& s) { return s.SupprimerTableau(matieres, OOT_ContinuerSiErreur); }, tableauEchecs.get());
  if (!ok && echecs) {
    echecs->clear();
    for (int32_t i = 0; i < tableauEchecs->GetNombreElements(); ++i) echecs->push_back(tableauEchecs->Element(i));
  }
  return ok;
}

// ---- Subject contributions ----

bool AjouterApportALaMatierePourLElementDuGenre(int32_t quotite, uint32_t matiere, uint32_t element,
                                                TypeGenreApport genre, bool avecAjout, uint32_t type) {
  auto temporaire = Element(element, genre);
  return CreerParService<IServiceApportMatiere>(
      [&](IServiceApportMatiere& s, uint32_t& n) {
        return s.AjouterApportALaMatierePourLElementDuGenre(quotite, matiere, temporaire.get(), avecAjout, n, type);
      },
      [](uint32_t n) { return RelireArticle(Apports, n); });
}

bool ModifierApportMatiere(uint32_t apport, int32_t quotite, uint32_t matiere, uint32_t element, TypeGenreApport genre,
                           uint32_t type) {
  auto temporaire = Element(element, genre);
  return AppelerService<IServiceApportMatiere>(
      [&](IServiceApportMatiere& s) { return s.Modifier(apport, quotite, matiere, temporaire.get(), type); });
}
bool ModifierApportMatiereCourant(int32_t quotite, uint32_t matiere, uint32_t element, TypeGenreApport genre,
                                  uint32_t type) {
  return ModifierApportMatiere(ArticleCourantDe(Apports), quotite, matiere, element, genre, type);
}

bool ModifierQuotiteApportMatiere(uint32_t apport, int32_t quotite) {
  return AppelerService<IServiceApportMatiere>(
      [&](IServiceApportMatiere& s) { return s.ModifierQuotite(apport, quotite); });
}
bool ModifierQuotiteApportMatiereCourant(int32_t quotite) {
  return ModifierQuotiteApportMatiere(ArticleCourantDe(Apports), quotite);
}

bool ModifierTypeApportMatiere(uint32_t apport, uint32_t type) {
  return AppelerService<IServiceApportMatiere>([&](IServiceApportMatiere& s) { return s.ModifierType(apport, type); });
}
bool ModifierTypeApportMatiereCourant(uint32_t type) { return ModifierTypeApportMatiere(ArticleCourantDe(Apports), type); }

bool SupprimerApportMatiere(uint32_t apport) {
  return AppelerService<IServiceApportMatiere>([&](IServiceApportMatiere& s) { return s.Supprimer(apport); });
}
bool SupprimerApportMatiereCourant() { return SupprimerApportMatiere(ArticleCourantDe(Apports)); }

bool SupprimerTableauApportsMatiere(const TCardinalDynArray& apports) {
  return AppelerServiceSurTableau<IServiceApportMatiere>(
      apports, [&](IServiceApportMatiere& s) { return s.SupprimerTableau(apports, OOT_ContinuerSiErreur); });
}

// ---- Cursus ----

bool CreerCursus(const std::string& code, const std::string& libelle) {
  const std::string c = TexteCourt(code, 20), l = TexteCourt(libelle, 50);
  return CreerParService<IServiceCursus>([&](IServiceCursus& s, uint32_t& n) { return s.Creer(l, c, n); },
                                         [](uint32_t n) { return RelireArticle(Cursus, n); });
}

bool ModifierLibelleCursus(uint32_t cursus, const std::string& libelle) {
  const std::string l = TexteCourt(libelle, 50);
  return AppelerService<IServiceCursus>([&](IServiceCursus& s) { return s.ModifierLibelle(cursus, l); });
}
bool ModifierLibelleCursusCourant(const std::string& libelle) {
  return ModifierLibelleCursus(ArticleCourantDe(Cursus), libelle);
}

bool ModifierCodeCursus(uint32_t cursus, const std::string& code) {
  const std::string c = TexteCourt(code, 20);
  return AppelerService<IServiceCursus>([&](IServiceCursus& s) { return s.ModifierCode(cursus, c); });
}
bool ModifierCodeCursusCourant(const std::string& code) { return ModifierCodeCursus(ArticleCourantDe(Cursus), code); }

bool SupprimerTableauCursus(const TCardinalDynArray& cursus) {
  return AppelerServiceSurTableau<IServiceCursus>(
      cursus, [&](IServiceCursus& s) { return s.SupprimerTableau(cursus, OOT_ContinuerSiErreur); });
}

bool AjouterModuleAuCursus(uint32_t cursus, uint32_t module) {
  return CreerParService<IServiceCursus>(
      [&](IServiceCursus& s, uint32_t& n) { return s.AjouterModule(cursus, module, n); },
      [](uint32_t n) { return RelireArticle("RELATIONCURSUSMODULE", n); });
}

bool EnleverTableauModulesDuCursus(uint32_t cursus, const TCardinalDynArray& modules) {
  return AppelerServiceSurTableau<IServiceCursus>(
      modules, [&](IServiceCursus& s) { return s.EnleverTableauModule(cursus, modules, OOT_ContinuerSiErreur); });
}

// ---- Modules ----

bool CreerModule(const std::string& libelle) {
  const std::string l = TexteCourt(libelle, 50);
  return CreerParService<IServiceModule>([&](IServiceModule& s, uint32_t& n) { return s.Creer(l, n); },
                                         [](uint32_t n) { return RelireArticle(Modules, n); });
}

bool CreerModuleAvecCode(const std::string& code, const std::string& libelle) {
  const std::string c = TexteCourt(code, 20), l = TexteCourt(libelle, 50);
  return CreerParService<IServiceModule>([&](IServiceModule& s, uint32_t& n) { return s.CreerAvecCode(l, c, n); },
                                         [](uint32_t n) { return RelireArticle(Modules, n); });
}

bool ModifierLibelleModule(uint32_t module, const std::string& libelle) {
  const std::string l = TexteCourt(libelle, 50);
  return AppelerService<IServiceModule>([&](IServiceModule& s) { return s.ModifierLibelle(module, l); });
}
bool ModifierLibelleModuleCourant(const std::string& libelle) {
  return ModifierLibelleModule(ArticleCourantDe(Modules), libelle);
}

bool ModifierCodeModule(uint32_t module, const std::string& code) {
  const std::string c = TexteCourt(code, 20);
  return AppelerService<IServiceModule>([&](IServiceModule& s) { return s.ModifierCode(module, c); });
}
bool ModifierCodeModuleCourant(const std::string& code) { return ModifierCodeModule(ArticleCourantDe(Modules), code); }

bool SupprimerTableauModules(const TCardinalDynArray& modules) {
  return AppelerServiceSurTableau<IServiceModule>(
      modules, [&](IServiceModule& s) { return s.SupprimerTableau(modules, OOT_ContinuerSiErreur); });
}

// ---- Cursus personalisations ----

bool CreerOuModifierPersonnalisationCursus(uint32_t ressource, uint32_t apport, uint32_t calendrier, uint32_t periode) {
  return CreerParService<IServicePersonnalisationCursus>(
      [&](IServicePersonnalisationCursus& s, uint32_t& n) {
        return s.CreerOuModifier(ressource, apport, calendrier, periode, n);
      },
      [](uint32_t n) { return RelireArticle(Personnalisations, n); });
}

bool CreerOuModifierCochePersonnalisationCursus(uint32_t ressource, uint32_t apport, bool coche) {
  return CreerParService<IServicePersonnalisationCursus>(
      [&](IServicePersonnalisationCursus& s, uint32_t& n) { return s.CreerOuModifierCoche(ressource, apport, coche, n); },
      [](uint32_t n) { return RelireArticle(Personnalisations, n); });
}

bool MettreA0CalendrierPersonnalisationCursus(uint32_t personnalisation) {
  return AppelerService<IServicePersonnalisationCursus>(
      [&](IServicePersonnalisationCursus& s) { return s.MettreA0Calendrier(personnalisation); });
}
bool MettreA0CalendrierPersonnalisationCursusCourante() {
  return MettreA0CalendrierPersonnalisationCursus(ArticleCourantDe(Personnalisations));
}

bool SupprimerPersonnalisationCursus(uint32_t personnalisation) {
  return AppelerService<IServicePersonnalisationCursus>(
      [&](IServicePersonnalisationCursus& s) { return s.Supprimer(personnalisation); });
}
bool SupprimerPersonnalisationCursusCourante() {
  return SupprimerPersonnalisationCursus(ArticleCourantDe(Personnalisations));
}

// ---- Programmes ----

bool CreerProgramme(uint32_t ressource, const std::string& nom, uint32_t& programme) {
  programme = 0;
  const std::string n40 = TexteCourt(nom, 40);
  return CreerParService<IServiceProgramme>(
      [&](IServiceProgramme& s, uint32_t& n) { return s.Creer(ressource, n40, n); },
      [&](uint32_t n) {
        programme = n;
        return RelireArticle(Programmes, n);
      });
}

bool ModifierNomProgramme(uint32_t programme, const std::string& nom) {
  const std::string n40 = TexteCourt(nom, 40);
  return AppelerService<IServiceProgramme>([&](IServiceProgramme& s) { return s.ModifierNom(programme, n40); });
}

bool SupprimerTableauProgrammes(TArrayOfNumero* programmes) {
  if (TableauVide(programmes)) return true;
  return AppelerService<IServiceProgramme>(
      [&](IServiceProgramme& s) { return s.SupprimerTableau(programmes, OOT_ContinuerSiErreur); });
}

// ---- Partitions ----

bool CreerPartition(const std::string& nom, uint32_t classe) {
  const std::string n30 = TexteCourt(nom, 30);
  return CreerParService<IServicePartition>([&](IServicePartition& s, uint32_t& n) { return s.Creer(n30, classe, n); },
                                            [](uint32_t n) { return RelireArticle("PARTITION", n); });
}

bool CreerPartitionPourTableauClasse(const std::string& nom, TArrayOfNumero* classes) {
  if (TableauVide(classes)) return true;
  return AppelerService<IServicePartition>(
      [&](IServicePartition& s) { return s.CreerPourTableauClasse(nom, classes, OOT_AnnulerSiErreur); });
}

bool ModifierNomPartitionPourTableauClasses(TArrayOfNumero* classes, const std::string& ancienNom,
                                            const std::string& nouveauNom) {
  if (TableauVide(classes)) return true;
  return AppelerService<IServicePartition>([&](IServicePartition& s) {
    return s.ModifierNomPourTableauClasses(classes, ancienNom, nouveauNom, OOT_AnnulerSiErreur);
  });
}

bool SupprimerTableauPartitions(TArrayOfNumero* partitions) {
  if (TableauVide(partitions)) return true;
  return AppelerService<IServicePartition>(
      [&](IServicePartition& s) { return s.SupprimerTableau(partitions, OOT_ContinuerSiErreur); });
}

// ---- Resource relations ----

bool SupprimerRelationRessources(uint32_t relation) {
  return AppelerService<IServiceRelationRessources>(
      [&](IServiceRelationRessources& s) { return s.Supprimer(relation); });
}
bool SupprimerRelationRessourcesCourante() {
  return SupprimerRelationRessources(ArticleCourantDe("RELATIONRESSOURCES"));
}

}  // namespace vt
