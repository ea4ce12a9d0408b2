/*
 * Makes a timetable base from the registered tables, services and parameter sets, and adapts the
 * generic single-file base to it for initialising, reading, saving, emptying and reporting. The
 * classes build on one another, from the common base to the user's, the graphical client's and the
 * single-user one; their overrides mostly call the parent and then run the actions that other
 * units subscribed to for that step. Dialogs, lists and processing after reading go through the
 * installed suppliers, each tested before use since it may be absent. Steps and suppliers are
 * shared by the bases of the process.
 */
#include "base/product/SupNetBase.h"

#include "base/creation/ParametrageCreation.h"

#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "base/ControleBase.h"
#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresDemiPension.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresVerification.h"
#include "base/product/RegistresProduit.h"
#include "base/users/Utilisateurs.h"
#include "database/bases/CheminsBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/bases/NetFichier.h"
#include "database/bases/ParametresBase.h"
#include "database/formats/FormateursBase.h"
#include "database/network/ProxiesServices.h"
#include "database/services/ServicesBaseTransactionnel.h"
#include "database/stores/NetXi.h"
#include "database/xi/Xi.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/AffichageResultat.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/OptionsWrapper.h"
#include "foundation/services/Progression.h"
#include "foundation/text/Fichiers.h"
#include "foundation/text/Format.h"
#include "foundation/text/TypesValeurs.h"

namespace vt {

namespace {

// For each step, its actions in the order of subscription. Like the registries, it is made on
// first use, so units may subscribe while the program starts.
VT_INSTANCE_STATIQUE(Etapes, std::map<TypeEtapeBase, std::vector<TActionBase>>)

VT_INSTANCE_STATIQUE(Fournisseurs, TypeFournisseursBase)

constexpr int32_t ReponseOui = 6;

// `destructive`: Yes replaces or loses something, and No is the default.
bool QuestionSupNet(const std::string& texte, const std::string& titre, bool destructive = false) {
  // Any answer other than ReponseOui counts as a refusal.
  const uint32_t boutons = BD_Oui | BD_Non | (destructive ? BD_DefautRefus : 0);
  return AfficherBoiteDeDialogue(true, texte, titre, true, 0, 0, 0, nullptr, boutons, GB_Confirmation) == ReponseOui;
}

void Information(const std::string& texte) {
  AfficherBoiteDeDialogue(true, texte, std::string(), true, 0, 0, 0, nullptr, BD_OK, GB_InformationSimple);
}

// An installed supplier decides the whole text. Without one, the name is put before the numbers
// when it is asked for and not empty.
std::string TexteVersion(const TypeVersion& version, bool avecNom) {
  if (Fournisseurs().TexteVersion) return Fournisseurs().TexteVersion(version, avecNom);
  const std::string nombres = EnTexte(version, false, 2, "");
  return avecNom && version.Nom.longueur ? version.Nom.Texte() + " " + nombres : nombres;
}

// A file that exists without any write permission.
TNetXi* TableDe(TNetBase* base, std::string_view nom) {
  return base && !nom.empty() ? base->TableParNom(std::string(nom)) : nullptr;
}

// What the value types that name articles need of the bases.
void InstallerAccesArticlesProduit() {
  // The two conversions between number and ident look in the application's base 0 and answer 0
  // when the table is missing. The check works on the current base instead and throws in that
  // case. The functions hold no base: they look it up at each call, so they stay valid when bases
  // come and go.
  InstallerAccesArticles({
      [](std::string_view nom, uint32_t numero) -> uint32_t {
        TNetXi* table = TableDe(NetBaseApplication(0), nom);
        return table ? table->IdentDeNumero(numero) : 0;
      },
      [](std::string_view nom, uint32_t ident) -> uint32_t {
        TNetXi* table = TableDe(NetBaseApplication(0), nom);
        return table ? table->NumeroDIdent(ident) : 0;
      },
      [](std::string_view nom, uint32_t numero, uint32_t options) {
        TNetXi* table = TableDe(BaseCourante(), nom);
        // An article of a table the base does not hold cannot be accepted.
        if (!table) throw EResultat(AdopterResultat(Nouveau<TResultatBaseContexteIncorrect>(true)));
        TServicesBaseTransactionnel::VerifierArticle(table, numero, options);
      },
  });
}

// Looks at the permission bits of owner, group and others, not at what the current user may do:
// mode 0444 gives true, 0644 gives false because 0200 remains. A file that stat cannot find counts
// as not read-only.
bool EnLectureSeule(const std::string& nom) {
  struct stat etat {};
  return ::stat(nom.c_str(), &etat) == 0 && (etat.st_mode & 0222) == 0;
}

// The folder comes without its final slash: "/bases/plan" gives "/bases". A name without a slash
// gives an empty folder, and so does "/plan".
std::string DossierSupNet(const std::string& nom) {
  const size_t fin = nom.find_last_of('/');
  return fin == std::string::npos ? std::string() : nom.substr(0, fin);
}

}  // namespace

void AbonnerEtapeBase(TypeEtapeBase etape, TActionBase action) { Etapes()[etape].push_back(std::move(action)); }

void ExecuterEtapeBase(TypeEtapeBase etape, TSupNetBase& base) {
  auto i = Etapes().find(etape);
  if (i == Etapes().end()) return;
  // Works on a copy, so that an action may subscribe another to the same step without invalidating
  // the loop. The newcomer runs from the next execution on.
  const std::vector<TActionBase> actions = i->second;
  for (const TActionBase& action : actions) action(base);
}

// Replaces the whole set and merges nothing: a supplier left empty in the new set is gone, even if
// the former set had it.
void InstallerFournisseursBase(TypeFournisseursBase fournisseurs) { Fournisseurs() = std::move(fournisseurs); }
// A reference to the shared set, so a later installation shows through it.
const TypeFournisseursBase& FournisseursBase() { return Fournisseurs(); }

// ---- Helpers -------------------------------------------------------------------------------

std::string DossierDocumentsJoints(const std::string& nomBase) {
  // An empty base name, as for a base not saved yet, gives an empty folder, which
  // ApresEnregistrerSous takes as nothing to copy.
  if (nomBase.empty()) return {};
  return ChangerExtension(nomBase, "");
}

// Keeps ASCII letters, digits, "-" and "_", and writes each other byte as "%" and two hexadecimal
// digits: "a/b" becomes "a%2Fb" and ".." becomes "%2E%2E". As "%" itself becomes "%25", two
// different logins cannot give the same text. An accented letter in UTF-8 takes one group for each
// of its bytes.
std::string LoginPourNomFichier(const std::string& login) {
  static constexpr char Chiffres[] = "0123456789ABCDEF";
  std::string nom;
  // The byte must be unsigned: a negative char would make c >> 4 negative and index before the
  // start of Chiffres.
  for (unsigned char c : login) {
    const bool garde = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (garde) {
      nom += char(c);
    } else {
      nom += '%';
      nom += Chiffres[c >> 4];
      nom += Chiffres[c & 0xF];
    }
  }
  return nom;
}

// r counts the read-only files among the failures, t the files of the base and f the failures. The
// first case that fits wins, and a missing first file comes before the counts. With t = 5 and r =
// 0, f = 2 reports 2 files of 5 in use and f = 5 the whole base. As soon as r is not 0 the text
// speaks of read-only files alone: r = 1 and f = 3 reports 1 of 5.
std::string MessageFichiersVerrouilles(int32_t r, int32_t t, int32_t f, bool premierExiste,
                                       const std::string& nomBase, const std::string& nomPremier) {
  if (f == 0) return {};
  if (!premierExiste) return Format(SupNetBase_RS_DroitsEcriture_S.Texte(), {nomPremier});
  if (r == 0) {
    if (f == t) return Format(SupNetBase_RS_BaseUtilisee_S.Texte(), {nomBase});
    return Format(SupNetBase_RS_FichiersUtilises_DDS.Texte(), {f, t, nomBase});
  }
  if (r == t) return Format(SupNetBase_RS_BaseLectureSeule_S.Texte(), {nomBase});
  return Format(SupNetBase_RS_FichiersLectureSeule_DDS.Texte(), {r, t, nomBase});
}

// Null when there is no current base, and also when it is of another class.
TSupNetBase* SupBaseCourante() { return dynamic_cast<TSupNetBase*>(BaseCourante()); }

// ---- The data block of a table not registered yet --------------------------------------------

// Stands for the table in the single file: whatever its block holds is kept
// in the base, byte for byte, and written back as it was.
class TDonneeConservee : public TCustomNetDonnee {
  VT_CLASSE(TDonneeConservee, TCustomNetDonnee)
 public:
  // The bytes are held by the base in BlocsConserves and not by this object, which is why the base
  // is needed as a TSupNetBase.
  TDonneeConservee(TSupNetBase* base, const std::string& nom) : TCustomNetDonnee(base, {}, nom), base_(base) {}

  IPtr<IResultat> LireEntete(IFormatter* formateur) override {
    TStream* flux = formateur->Flux();
    // Takes everything left in the stream, so the stream must end where the table's block does. A
    // negative remainder counts as 0.
    std::string octets(size_t(std::max<int64_t>(flux->Restant(), 0)), '\0');
    if (!octets.empty()) flux->Read(octets.data(), int64_t(octets.size()));
    // A block that was read empty is recorded too. That sets it apart from a table without a block
    // when EcrireEntete chooses what to write.
    base_->BlocsConserves.insert_or_assign(Nom(), std::move(octets));
    return nullptr;
  }
  IPtr<IResultat> EcrireEntete(IFormatter* formateur) override {
    // An empty table of the single file: no IDENT issued, no article.
    static const std::string TableVide(8, '\0');
    // Three cases: a kept block goes back unchanged, a block kept empty writes nothing, and a
    // table with no entry, as in a new base, gets the 8 zero bytes of TableVide. Nothing is
    // written through a formatter that does not offer IFormatterBinaire.
    auto i = base_->BlocsConserves.find(Nom());
    const std::string& octets = i == base_->BlocsConserves.end() ? TableVide : i->second;
    auto binaire = IPtr<IFormatter>(formateur).Query<IFormatterBinaire>();
    if (binaire && !octets.empty()) binaire->EcrireDonnee(octets.data(), int32_t(octets.size()));
    return nullptr;
  }

 private:
  // Not owned; the base must outlive this object.
  TSupNetBase* base_;
};

// ---- TSupNetBase ------------------------------------------------------------------------------

TSupNetBase::TSupNetBase(int32_t numeroBase, TClasseSession classeSession, const TClasseNetFichier* classeControle)
    : TNetBaseMonoFichier(numeroBase, classeSession, classeControle) {
  InstallerAccesArticlesProduit();
  // The service factories must be registered by now. A class without one is passed over, and is
  // tried again when Vider makes the services anew.
  CreerServices(ListeProxiesInterne(), false);
}
TSupNetBase::~TSupNetBase() = default;

// Called once for each proxy list: the constructor and Vider pass the internal list, and the
// single-user base adds the user's. The services are made in the order of ServicesProduit, after
// the proxy management when it is wanted.
void TSupNetBase::CreerServices(TListeProxiesServicesInvocables* proxies, bool avecGestion) {
  if (avecGestion)
    if (TFabriqueService fabrique = FabriqueService(ServiceGestionProxies)) fabrique(proxies, this);
  for (const char* classe : ServicesProduit)
    if (TFabriqueService fabrique = FabriqueService(classe)) fabrique(proxies, this);
}

// Before 7.0.0 each table has a file of its own, so the single-file parent is stepped over and
// TNetBase registers the table with its extension. A 6.0.0 base takes the first path, a 7.0.0 base
// the second.
void TSupNetBase::EnregistrerTable(TNetXi* table, const std::string& nomFichier) {
  if (EstAnterieureA(VersionFichier(), {7, 0, 0}))
    TNetBase::EnregistrerTable(table, nomFichier);
  else
    TNetBaseMonoFichier::EnregistrerTable(table, nomFichier);
}

// Goes through the single-file parent whatever the version, with an empty file name, so the table
// lands in the control file even in a base of several files.
void TSupNetBase::EnregistrerTableDansControle(TNetXi* table) { TNetBaseMonoFichier::EnregistrerTable(table, {}); }

// The file version must be known before this runs: it decides which reader makes each table, where
// the table is stored and whether unknown blocks are kept. The parameters come first, then the
// tables in the order of TablesProduit.
void TSupNetBase::CreerDonnees() {
  EnregistrerDonnee(Nouveau<TNetParametresBaseVT>(this));
  const bool fichierUnique = !EstAnterieureA(VersionFichier(), {7, 0, 0});
  for (const TypeTableProduit& t : TablesProduit) {
    const TypeClasseTable inscrite = ClasseTableProduit(t.nom);
    if (!inscrite.classe) {
      // In a single file, the block of an unregistered table would be lost at the next save if
      // nothing stood for it. With separate files the table is simply passed over.
      if (fichierUnique) EnregistrerDonnee(Nouveau<TDonneeConservee>(this, t.nom));
      continue;
    }
    // The reader of the file's version makes the table.
    const TClasseNetXi& lecteur = inscrite.classe->Table(VersionFichier());
    TNetXi* table = lecteur.CreerTable(this, t.extension, t.nom, inscrite.adresseXi);
    if (!table) continue;
    // A first number of 0 means that the row gives no version: {} leaves the table as made, {5, 0,
    // 0, 0} sets 5.0.0.0.
    if (t.version[0] != 0) table->DefinirVersion(t.version[0], t.version[1], t.version[2], t.version[3]);
    if (t.dansControle) EnregistrerTableDansControle(table);
    else EnregistrerTable(table, t.extension);
  }
}

// The sets must be in the dictionary before their defaults are given, because
// InitialiserParametresProduit finds them there by key. The kept blocks are dropped since they
// belong to the former content. The step comes last, so its actions see the defaults in place.
void TSupNetBase::InitialiserDonnees() {
  TNetBaseMonoFichier::InitialiserDonnees();
  BlocsConserves.clear();
  for (const char* classe : ParametresProduit)
    if (TFabriqueParametres fabrique = FabriqueParametres(classe))
      if (TParametresBase* parametres = fabrique(this)) DictionnaireParametres()->Ajouter(parametres);
  InitialiserParametresProduit();
  ExecuterEtapeBase(TypeEtapeBase::ApresInitialiserDonnees, *this);
}

void TSupNetBase::InitialiserParametresProduit() {
  // A set just made holds zeros: a new base would start its year on
  // 30/12/1899 and export to nameless files. Reading a file replaces these
  // values; a group an older file lacks keeps them. The order is the one the
  // parameters block gives: the half-day place needs the hour labels first.
  auto initialiser = [this](const char* nom) {
    // A set whose class has no factory is not in the dictionary and is passed over.
    if (TParametresBase* parametres = DictionnaireParametres()->Parametres(nom)) parametres->Initialiser();
  };
  // A base converted into another grid counts its defaults on the target's.
  AppliquerCibleConversion(*this);
  for (const char* nom : {NomParametresConfiguration, "PT", "ETAB", NomParametresDemiPension, "SIT",
                          NomParametresLibelleHeure})
    initialiser(nom);
  if (TParametresDemiPension* demiPension = ParametresDemiPensionDe(this))
    demiPension->PlaceDemiJournee = demiPension->PlaceMidi();
  for (const char* nom : {"STPR", "TPS", NomParametresVerification}) initialiser(nom);
  // The time set starts without working days: the target's are put back.
  AppliquerCibleConversion(*this);
}

void TSupNetBase::Vider() {
  TNetBaseMonoFichier::Vider();
  // Emptying the base frees its proxies; the base goes on serving its
  // contracts, so its services are made again.
  CreerServices(ListeProxiesInterne(), false);
  // Runs once the services exist again, so an action of this step may use them.
  ExecuterEtapeBase(TypeEtapeBase::Vider, *this);
}

IPtr<IResultat> TSupNetBase::ApresLireFichiers() {
  TNetBaseMonoFichier::ApresLireFichiers();
  ExecuterEtapeBase(TypeEtapeBase::ApresLireFichiers, *this);
  return nullptr;
}

// Copies the attached documents when the base has taken a new name. NomFichier() must already give
// the new name, the former one coming in ancienNom.
void TSupNetBase::ApresEnregistrerSous(const std::string& ancienNom, IProgression* progression) {
  TNetBaseMonoFichier::ApresEnregistrerSous(ancienNom, progression);
  const std::string source = DossierDocumentsJoints(TPath::Developper(ancienNom));
  const std::string cible = DossierDocumentsJoints(NomFichier());
  // The test for equal folders is vital: saving under the same name would otherwise delete the
  // documents just below, before they could be copied.
  if (source.empty() || cible.empty() || source == cible) return;
  // The target's documents are those of the base saved under its name.
  IPtr<IResultat> suppression = AdopterResultat(TDirectory::Supprimer(cible, true));
  if (progression) {
    progression->SetMessage(SupNetBasesCopieDesDocumentsJoints.Texte());
    progression->SetValeur(0);
    // The bar counts files, subfolders included. It is set up here when there is one; the copy
    // takes place either way.
    progression->SetValeurMax(uint32_t(TDirectory::NombreFichiersRecursif(source)));
    progression->Afficher();
  }
  if (TDirectory::Existe(source)) TDirectory::Copier(source, cible, progression, true);
}

int32_t TSupNetBase::VerifierVersionLecture(int32_t reponse, const TClasseNetFormatter* classe, std::string& erreur,
                                            const TypeVersion& version) {
  if (int32_t refus = TNetBaseMonoFichier::VerifierVersionLecture(reponse, classe, erreur, version)) return refus;
  if (reponse != 1) return 0;
  if (classe == &TSupFormatterSMPMultiFichier::ReferenceClasse()) {
    if (!EstAnterieureA(version, {4, 0, 0})) return 1;
    // Names an earlier version of the program for the message, by lowering the first number by
    // one, but not under 0, and setting the second to 0: a 7.2 program names 6.0.
    TypeVersion precedente = VersionLogiciel();
    precedente.Composantes[0] = precedente.Composantes[0] > 0 ? precedente.Composantes[0] - 1 : 0;
    precedente.Composantes[1] = 0;
    erreur = Format(SupNetBasesVersionNonRelue.Texte(),
                    {TexteVersion(VersionLogiciel(), true), TexteVersion(version, false), TexteVersion(precedente, true)});
    return -1;
  }
  if (classe == &TSupFormatterSMPMonoFichier::ReferenceClasse()) return 1;
  return 0;
}

void TSupNetBase::SignalerFichiersManquants(const std::vector<TNetFichier*>& manquants) {
  if (manquants.empty()) return;
  // The text gives the number of missing files and not their names. On a refusal, the exception
  // carries no result, and AfficherCompteRendu shows nothing for a null one.
  const std::string texte = Format(SupPreferenceFichiersmanquants.Texte(), {std::to_string(manquants.size())});
  // Going on without them is the user's choice; stopping says nothing more.
  if (!QuestionSupNet(texte, SupPreferenceBaseVTIncomplete.Texte())) throw EExceptionAbandonLecture(nullptr, 6);
}

// nom and ecraser count when the answer is true: refusing to overwrite returns false with nom
// already filled. ecraser tells the caller that the file exists and that the user agreed to
// replace it. Without an installed dialog the parent asks in its own way.
bool TSupNetBase::DemanderNomFichier(const std::string& dossier, std::string& nom, bool& ecraser) {
  nom.clear();
  ecraser = false;
  const auto& dialogue = Fournisseurs().DialogueEnregistrement;
  if (!dialogue) return TNetBaseMonoFichier::DemanderNomFichier(dossier, nom, ecraser);
  // The proposal follows the application's base 0 when there is one, as the base being saved may
  // be another. It keeps that file's name with ExtensionBase in place of its extension, and its
  // folder serves when the caller gives none.
  TNetBase* application = NetBaseApplication(0);
  const std::string nomApplication = application ? application->NomFichier() : NomFichier();
  const std::string propose =
      nomApplication.empty() ? std::string() : ChangerExtension(std::filesystem::path(nomApplication).filename().string(),
                                                                ExtensionBase);
  std::string dossierChoisi, nomChoisi;
  if (!dialogue(SupFichiEnregistrerSous.Texte(), propose, dossier.empty() ? DossierSupNet(nomApplication) : dossier,
                dossierChoisi, nomChoisi))
    return false;
  nom = TPath::Combiner(dossierChoisi, nomChoisi);
  // Must come before the existence test: otherwise "plan" would be looked for while "plan" with
  // ExtensionBase was written, and an existing file would be replaced without a question.
  if (ExtensionNom(nom).empty()) nom += ExtensionBase;
  if (!TFile::Existe(nom)) return true;
  if (!QuestionSupNet(SupFichiFichierExisteDeja.Texte(), SupFichiEnregistrerSous.Texte(), true)) return false;
  ecraser = true;
  return true;
}

bool TSupNetBase::ApresInitialisation() {
  const bool reponse = TNetBaseMonoFichier::ApresInitialisation();
  ChercherUtilisateur(NumeroUtilisateurCourant());
  return reponse;
}

// Parameters that are null, not interfaceable or without IParametrageCreationBase are ignored, and
// the base keeps its defaults.
void TSupNetBase::AppliquerParametresCreation(TObject* parametresCreation) {
  auto* objet = dynamic_cast<TObjetInterfacable*>(parametresCreation);
  IPtr<IParametrageCreationBase> parametrage;
  if (objet && Supports(objet->Identite(), parametrage)) parametrage->AppliquerALaBase(this);
}

bool TSupNetBase::ApresOuverture() {
  const bool reponse = TNetBaseMonoFichier::ApresOuverture();
  // Comes before the processing, so that the processing finds the cumulated families ready.
  if (Fournisseurs().InitialiserFamillesCumulees) Fournisseurs().InitialiserFamillesCumulees();
  bool modifiee = false;
  std::vector<uint32_t> repares;
  if (Fournisseurs().TraiterApresLecture) Fournisseurs().TraiterApresLecture(*this, modifiee, repares);
  // A conversion marks the base for saving without a word; the repair message is kept for data
  // that the processing changed.
  if (EstDansEtat(EB_Convertie) || modifiee) MarquerModifie();
  if (modifiee) ProposerExtractionCoursRepares(repares);
  return reponse;
}

// With no course listed the user is just informed. Otherwise the same text ends with the question
// whether to extract the repaired courses, and a Yes does something when a supplier for it is
// installed.
void TSupNetBase::ProposerExtractionCoursRepares(const std::vector<uint32_t>& cours) {
  if (cours.empty()) {
    Information(SupFichiReparationBaseNecessaire.Texte());
    return;
  }
  const std::string texte = SupFichiReparationBaseNecessaire.Texte() + "\n" + EcrMenusExtraireCoursRepares.Texte();
  if (QuestionSupNet(texte, std::string()) && Fournisseurs().ExtraireCoursRepares)
    Fournisseurs().ExtraireCoursRepares(*this, cours);
}

void TSupNetBase::AnnoncerAbandon(int32_t raison, const TypeVersion& version) {
  TNetBaseMonoFichier::AnnoncerAbandon(raison, version);
  // Shown after the parent's own announcement, and for this reason alone.
  if (raison == 3) Information(SupNetBase_RS_VersionUlterieure.Texte());
}

void TSupNetBase::ApresEchecLecture() { ExecuterEtapeBase(TypeEtapeBase::ApresEchecLecture, *this); }

// Ends in an exception in every case, so callers need no return path. Without failures the message
// is empty and the exception carries no text. Otherwise the text chosen by
// MessageFichiersVerrouilles goes with it, and is shown first when afficher is true.
void TSupNetBase::SignalerFichiersVerrouilles(const std::vector<TNetFichier*>& echecs, bool afficher) {
  int32_t lectureSeule = 0;
  for (TNetFichier* fichier : echecs)
    if (fichier->Existe() && EnLectureSeule(fichier->NomFichier())) ++lectureSeule;
  const std::string message =
      echecs.empty() ? std::string()
                     : MessageFichiersVerrouilles(lectureSeule, NombreFichiers(), int32_t(echecs.size()),
                                                  echecs.front()->Existe(), Fichier()->NomFichier(),
                                                  echecs.front()->NomFichier());
  if (message.empty()) throw EExceptionVerrouillageFichier(IPtr<IResultat>());
  if (afficher) Information(message);
  LeverErreurNet<EExceptionVerrouillageFichier>(message);
}

IPtr<IResultat> TSupNetBase::LireFichiers(TStream* flux, IProgression* progression) {
  // What the tables write once read (the default articles a table lacks,
  // the publication tree's default nodes, former names brought up to date)
  // is written again at every read: the read leaves the session as it found
  // it, and "Quitter" right after an open asks nothing. The processing
  // after reading marks what truly changed the planner's data.
  const bool dejaModifiee = EstModifie();
  try {
    IPtr<IResultat> resultat = TNetBaseMonoFichier::LireFichiers(flux, progression);
    if (!dejaModifiee) MarquerEnregistre();
    AfficherCompteRendu(resultat.get());
    return resultat;
  } catch (EExceptionAbandonLecture& e) {
    // The report is shown here because the result travels in the exception. The bare throw passes
    // on the same exception, with its real type.
    AfficherCompteRendu(e.GetResultat().get());
    throw;
  }
}

// Like a read given up, a failed write shows its report and then goes on to the caller. Other
// exceptions pass through without a report.
void TSupNetBase::Ecrire(TStream* flux, IProgression* progression) {
  try {
    TNetBaseMonoFichier::Ecrire(flux, progression);
  } catch (EExceptionEcritureFichier& e) {
    AfficherCompteRendu(e.GetResultat().get());
    throw;
  }
}

// Does nothing unless the trace option is on, nor for a null result, so callers need not test
// either.
void TSupNetBase::AfficherCompteRendu(IResultat* resultat) {
  if (!OptionsLibrairies.NetbaseAffichageTrace || !resultat) return;
  const std::string texte = TexteResultat(resultat);
  if (Fournisseurs().AfficherMessage) Fournisseurs().AfficherMessage(SupNetBase_RS_ErreurBaseDeDonnees.Texte(), texte);
  else AfficherBoiteDeDialogue(true, texte, SupNetBase_RS_ErreurBaseDeDonnees.Texte(), true, 0, 0, 0, nullptr, BD_OK,
                               GB_Information);
}

// ---- TSupNetBaseUtilisateur ---------------------------------------------------------------------

TSupNetBaseUtilisateur::TSupNetBaseUtilisateur(int32_t numeroBase, TClasseSession classeSession,
                                               const TClasseNetFichier* classeControle)
    : TSupNetBase(numeroBase, classeSession, classeControle) {}
TSupNetBaseUtilisateur::~TSupNetBaseUtilisateur() = default;

// An empty login or a base without a file gives an empty name. Otherwise the encoded login follows
// the base's name after a dot: login "a.b" on a base "plan" gives "plan.a%2Eb".
std::string TSupNetBaseUtilisateur::NomFichierParametresUtilisateur() {
  const std::string login = LoginCourant();
  if (login.empty() || NomFichier().empty()) return {};
  // The login is what the user typed: it must not lead out of the folder.
  return ChangerExtension(NomFichier(), "") + "." + LoginPourNomFichier(login);
}

void TSupNetBaseUtilisateur::ParametresUtilisateurParDefaut() {
  if (Fournisseurs().ParametresUtilisateurParDefaut) Fournisseurs().ParametresUtilisateurParDefaut(*this);
}

// Answers 0 with or without a supplier, so the answer does not tell whether anything was read.
// Writing does the same.
int32_t TSupNetBaseUtilisateur::LireParametresUtilisateur(IFormatter* formateur) {
  if (Fournisseurs().LireParametresUtilisateur) Fournisseurs().LireParametresUtilisateur(*this, formateur);
  return 0;
}

int32_t TSupNetBaseUtilisateur::EcrireParametresUtilisateur(IFormatter* formateur) {
  if (Fournisseurs().EcrireParametresUtilisateur) Fournisseurs().EcrireParametresUtilisateur(*this, formateur);
  return 0;
}

// ---- TSupNetBaseClientGraphique -------------------------------------------------------------------

TSupNetBaseClientGraphique::TSupNetBaseClientGraphique(int32_t numeroBase, TClasseSession classeSession,
                                                       const TClasseNetFichier* classeControle)
    : TSupNetBaseUtilisateur(numeroBase, classeSession, classeControle) {
  // Takes OV_AvecCorrection out of the options of the global and the partial verification alike,
  // for this class and the single-user one built on it.
  TypeOptionsVerification correction;
  correction.Inclure(OV_AvecCorrection);
  RetirerOptions(OV_Globale, correction);
  RetirerOptions(OV_Partielle, correction);
}
TSupNetBaseClientGraphique::~TSupNetBaseClientGraphique() = default;

// The actions common to all bases have run by the time those of the client start, so the latter
// may count on them.
IPtr<IResultat> TSupNetBaseClientGraphique::ApresLireFichiers() {
  IPtr<IResultat> reponse = TSupNetBaseUtilisateur::ApresLireFichiers();
  ExecuterEtapeBase(TypeEtapeBase::ApresLireFichiersClient, *this);
  return reponse;
}

void TSupNetBaseClientGraphique::InitialiserDonnees() {
  TSupNetBaseUtilisateur::InitialiserDonnees();
  ExecuterEtapeBase(TypeEtapeBase::ApresInitialiserDonneesClient, *this);
}

// The first step runs while the data is still there, for actions that need it to let go of what
// they hold. The last one runs on an emptied base whose internal services have been made again.
void TSupNetBaseClientGraphique::Vider() {
  ExecuterEtapeBase(TypeEtapeBase::AvantViderClient, *this);
  TSupNetBaseUtilisateur::Vider();
  ExecuterEtapeBase(TypeEtapeBase::ApresViderClient, *this);
}

// Adds to each transaction a companion that opens one on the lists' stores as well, so that both
// are validated or cancelled together. A null transaction is returned as it came.
TNetTransaction* TSupNetBaseClientGraphique::DebuterTransaction(bool sansJournal) {
  TNetTransaction* transaction = TSupNetBaseUtilisateur::DebuterTransaction(sansJournal);
  if (transaction) {
    const std::array<void*, 2> magasins =
        Fournisseurs().MagasinsTriListes ? Fournisseurs().MagasinsTriListes() : std::array<void*, 2>{};
    // Without the lists' stores (a program without lists) the infos would
    // end nothing: none is made for every transaction.
    if (magasins[0] || magasins[1])
      transaction->AjouterInfos(Nouveau<TSupInfosTransactionSupplementaireClient>(magasins));
  }
  return transaction;
}

// ---- TSupNetBaseMonoposte ------------------------------------------------------------------------

TSupNetBaseMonoposte::TSupNetBaseMonoposte(int32_t numeroBase, TClasseSession classeSession,
                                           const TClasseNetFichier* classeControle)
    : TSupNetBaseClientGraphique(numeroBase, classeSession, classeControle) {
  // The internal list was filled by the base constructor; this adds the same services on the
  // user's list. Vider has to redo both.
  CreerServices(ListeProxiesUtilisateur(), false);
}
TSupNetBaseMonoposte::~TSupNetBaseMonoposte() = default;

bool TSupNetBaseMonoposte::ApresInitialisation() {
  const bool reponse = TSupNetBaseClientGraphique::ApresInitialisation();
  ExecuterEtapeBase(TypeEtapeBase::ApresInitialisationMonoposte, *this);
  return reponse;
}

// By now the base has been marked modified if need be and the repair message has been answered, so
// the actions of this step find a settled base.
bool TSupNetBaseMonoposte::ApresOuverture() {
  const bool reponse = TSupNetBaseClientGraphique::ApresOuverture();
  ExecuterEtapeBase(TypeEtapeBase::ApresOuvertureMonoposte, *this);
  return reponse;
}

void TSupNetBaseMonoposte::Vider() {
  // Tested before the parent empties the base, and skipped when no files were read, since there is
  // then no loaded content to take leave of.
  if (EstDansEtat(EB_FichiersLus)) ExecuterEtapeBase(TypeEtapeBase::AvantViderMonoposte, *this);
  TSupNetBaseClientGraphique::Vider();
  CreerServices(ListeProxiesUtilisateur(), false);
}

// A base being created has to be written, so reading alone is no fallback for it. An existing one
// may also be opened read-only.
TypeModesOuverture TSupNetBaseMonoposte::ModesOuverture() {
  if (EstDansEtat(EB_Creation)) return {GOF_LectureEcriture};
  return {GOF_LectureEcriture, GOF_LectureSeule};
}

void TSupNetBaseMonoposte::SignalerEchecOuverture(TypeModeOuvertureFichier mode, TypeModeOuvertureFichier suivant,
                                                  const std::vector<TNetFichier*>& echecs) {
  // The failure of the last mode, exclusive reading, on an existing base gives an exception
  // without text. The other failures carry their message in the exception, and with false no
  // dialog is shown here.
  if (!EstDansEtat(EB_Creation) && mode == GOF_LectureSeuleExclusive && suivant == GOF_Aucun)
    throw EExceptionVerrouillageFichier(IPtr<IResultat>());
  SignalerFichiersVerrouilles(echecs, false);
}

// ---- TSupInfosTransactionSupplementaireClient ---------------------------------------------------

TSupInfosTransactionSupplementaireClient::TSupInfosTransactionSupplementaireClient(const std::array<void*, 2>& magasins)
    : TInfosTransactionSupplementaire("TSupInfosTransactionSupplementaireClient") {
  // Making the object opens the transactions, so each one made must end in Valider or Annuler. A
  // null store opens none and its place is passed over at the end.
  for (size_t i = 0; i < magasins.size(); ++i)
    if (magasins[i]) transactions_[i] = XiDebutTransaction(magasins[i]);
}

// The stores are validated in the order in which they were opened; Annuler follows the same order.
void TSupInfosTransactionSupplementaireClient::Valider(TNetBaseTrans*) {
  for (TOldXi*& transaction : transactions_)
    if (transaction) XiValiderTransaction(transaction);
}

void TSupInfosTransactionSupplementaireClient::Annuler(TNetBaseTrans*) {
  for (TOldXi*& transaction : transactions_)
    if (transaction) XiAnnulerTransaction(transaction);
}

}  // namespace vt
