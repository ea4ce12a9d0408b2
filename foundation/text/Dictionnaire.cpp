#include "foundation/text/Dictionnaire.h"

#include <algorithm>
#include <cstring>

#include "foundation/object/Exceptions.h"
#include "foundation/text/Collation.h"
#include "foundation/text/Utilitaires.h"

namespace vt {

namespace {

// The dictionary's own lock: creation, user count and every table access.
TSectionCritiqueGlobale SectionDictionnaire = VT_SECTION_CRITIQUE_GLOBALE_INIT;
TDictionnaire* Instance = nullptr;
int32_t Utilisateurs = 0;
bool FinDemandee = false;
// Set while the dictionary is being built: a text asked meanwhile (an error
// message, say) answers its default instead of building another one.
bool EnConstruction = false;
TypeNatureExecutable Nature = NE_NonPrepare;

struct TVerrou {
  TVerrou() { EntrerSectionCritiqueGlobale(SectionDictionnaire); }
  ~TVerrou() { SortirSectionCritiqueGlobale(SectionDictionnaire); }
  TVerrou(const TVerrou&) = delete;
  TVerrou& operator=(const TVerrou&) = delete;
};

// Takes the shared dictionary for the time of one lookup.
class TUtilisation {
 public:
  TUtilisation() : d_(TDictionnaire::Acquerir()) {}
  ~TUtilisation() { TDictionnaire::Relacher(); }
  TUtilisation(const TUtilisation&) = delete;
  TUtilisation& operator=(const TUtilisation&) = delete;
  TDictionnaire* operator->() const noexcept { return d_; }
  explicit operator bool() const noexcept { return d_ != nullptr; }

 private:
  TDictionnaire* d_;
};

int CompareRessources(const TypeTraduction& a, int32_t numero, TypeHandleModule module) {
  if (a.numero != numero) return a.numero < numero ? -1 : 1;
  if (a.module != module) return a.module < module ? -1 : 1;
  return 0;
}

std::string NormaliserSauts(std::string_view t) { return ConvertirSautsDeLigne(t, SDL_CRLF); }

// Binds a name of a resource-string list to its number: an entry of that key
// takes the number, else the name becomes an entry with its text (asked only
// then; none when missing or empty).
template <class FTexte>
void LierNomDRC(TTableTraductions& table, std::string_view nom, int32_t numero, TypeHandleModule module, FTexte&& texte) {
  uint32_t n;
  if (const TypeTraduction* e = table.ChercherCle(nom, &n)) {
    // The later source binding a name owns its number.
    TypeTraduction modifiee = *e;
    modifiee.numero = numero;
    modifiee.module = module;
    table.Modifier(n, modifiee);
    return;
  }
  std::optional<std::string> t = texte();
  if (!t || t->empty()) return;
  TypeTraduction e;
  e.cle = std::string(nom);
  e.numero = numero;
  e.module = module;
  e.texte = Nouveau<TChaineUnicode>();
  e.texte->AdopterUtf8(std::move(*t));
  table.Ajouter(std::move(e));
}

}  // namespace

// ---- TTableTraductions -------------------------------------------------------

// The first entry of each key compared without case: equal keys keep the
// smallest number, the entry loaded first. The table's hook, told of every
// change. An addition is entered at once (the loading of a module looks each
// name up before adding it); a change of key or a removal drops the hash,
// made again at the next lookup. It frees itself with the table.
//
// Every text of the program looks its key up here, and the loading enters
// each declared key: an open-addressing table of entry numbers, hashed on the
// key folded as CleSansCasse folds it, allocates nothing per entry. An ASCII
// key, nearly every key, is folded and hashed a word at a time in place.
class TTableTraductions::TParCleSansCasse : public _TEMPLATE_HOOK<TypeTraduction> {
 public:
  explicit TParCleSansCasse(const TTableTraductions& table) : table_(table) { actif_ = true; }

  bool Chercher(std::string_view cle, uint32_t& numero) {
    if (!aJour_) Construire();
    const uint32_t empreinte = Empreinte(cle);
    for (size_t i = empreinte & masque_;; i = (i + 1) & masque_) {
      const TCase& c = cases_[i];
      if (c.numero == 0) return false;
      if (c.empreinte == empreinte && MemeCle(table_.Enregistrement(c.numero).cle, cle)) {
        numero = c.numero;
        return true;
      }
    }
  }

  void ApresAjout(uint32_t numero) override {
    if (aJour_) Entrer(numero);
  }
  void Reserver(size_t nombre) {
    if (cases_.size() < 2 * nombre) Agrandir(2 * nombre);
  }
  bool AvantModification(uint32_t numero, const TypeTraduction& nouvelle) override {
    // Binding a list renumbers entries without touching their keys.
    const std::string& ancienne = table_.Enregistrement(numero).cle;
    cleChangee_ = ancienne != nouvelle.cle && !MemeCle(ancienne, nouvelle.cle);
    return true;
  }
  void ApresModification(uint32_t) override {
    if (cleChangee_) Oublier();
  }
  void ApresSuppression() override { Oublier(); }
  void Vider() override { Oublier(); }
  void Liberer() override { delete this; }

 private:
  struct TCase {
    uint32_t numero = 0;  // 0: free
    uint32_t empreinte = 0;
  };

  static bool EstAscii(std::string_view t) noexcept {
    return std::all_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  }
  // Two keys are the same when their folded forms are: for two ASCII keys,
  // the same length and the same letters without case.
  static bool MemeCle(std::string_view a, std::string_view b) {
    if (EstAscii(a) && EstAscii(b)) return a.size() == b.size() && ComparerTexteSansCasse(a, b) == 0;
    return CleSansCasse(a) == CleSansCasse(b);
  }
  // Eight bytes of ASCII with their capitals lowered.
  static uint64_t Abaisser(uint64_t mot) noexcept {
    constexpr uint64_t Uns = 0x0101010101010101ull, Hauts = 0x8080808080808080ull;
    const uint64_t apresA = mot + (0x80 - 'A') * Uns;      // high bit: byte >= 'A'
    const uint64_t apresZ = mot + (0x80 - 'Z' - 1) * Uns;  // high bit: byte > 'Z'
    return mot | (((apresA & ~apresZ) & Hauts) >> 2);
  }
  static uint64_t Melanger(uint64_t h, uint64_t mot) noexcept {
    h = (h ^ mot) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
  }
  // The hash of the folded key's bytes, word by word.
  static uint32_t EmpreinteOctets(std::string_view t, bool abaisser) noexcept {
    uint64_t h = t.size();
    size_t i = 0;
    for (uint64_t mot; i + 8 <= t.size(); i += 8) {
      std::memcpy(&mot, t.data() + i, 8);
      h = Melanger(h, abaisser ? Abaisser(mot) : mot);
    }
    if (i < t.size()) {
      uint64_t mot = 0;
      std::memcpy(&mot, t.data() + i, t.size() - i);
      h = Melanger(h, abaisser ? Abaisser(mot) : mot);
    }
    return uint32_t(h ^ (h >> 32));
  }
  static uint32_t Empreinte(std::string_view cle) {
    // An ASCII key folds to its lowered bytes.
    if (EstAscii(cle)) return EmpreinteOctets(cle, true);
    return EmpreinteOctets(CleSansCasse(cle), false);
  }

  void Entrer(uint32_t numero) {
    if ((nombre_ + 1) * 2 > cases_.size()) Agrandir();
    const std::string& cle = table_.Enregistrement(numero).cle;
    const uint32_t empreinte = Empreinte(cle);
    for (size_t i = empreinte & masque_;; i = (i + 1) & masque_) {
      TCase& c = cases_[i];
      if (c.numero == 0) {
        c = {numero, empreinte};
        ++nombre_;
        return;
      }
      if (c.empreinte == empreinte && MemeCle(table_.Enregistrement(c.numero).cle, cle)) {
        if (numero < c.numero) c.numero = numero;
        return;
      }
    }
  }
  // To twice the length, or to at least `minimum` places.
  void Agrandir(size_t minimum = 0) {
    size_t taille = std::max<size_t>(64, cases_.size() * 2);
    while (taille < minimum) taille *= 2;
    std::vector<TCase> anciennes(taille);
    anciennes.swap(cases_);
    masque_ = cases_.size() - 1;
    for (const TCase& a : anciennes) {
      if (a.numero == 0) continue;
      size_t i = a.empreinte & masque_;
      while (cases_[i].numero != 0) i = (i + 1) & masque_;
      cases_[i] = a;
    }
  }
  void Oublier() noexcept {
    aJour_ = false;
    std::fill(cases_.begin(), cases_.end(), TCase{});
    nombre_ = 0;
  }
  void Construire() {
    Oublier();
    if (cases_.empty()) Agrandir();
    // By increasing number: the first entry of a key is entered first.
    for (auto i = table_.CreerIterateur(); i.Suivant();) Entrer(i.Courant());
    aJour_ = true;
  }

  const TTableTraductions& table_;
  std::vector<TCase> cases_;  // a power of two long, at most half full
  size_t masque_ = 0;
  size_t nombre_ = 0;
  bool aJour_ = false;
  bool cleChangee_ = false;
};

TTableTraductions::TTableTraductions()
    : parRessource_(CreerIndex(false, [](const TypeTraduction& a, const TypeTraduction& b) {
        return int32_t(CompareRessources(a, b.numero, b.module));
      })),
      parCleSansCasse_(new TParCleSansCasse(*this)) {
  // Off until the first lookup by resource.
  parRessource_->SetActif(false);
  AjouterHook(parCleSansCasse_);
}

void TTableTraductions::LibererEnregistrement(TypeTraduction& e) {
  FreeAndNil(e.texte);
  FreeAndNil(e.html);
  e = TypeTraduction();
}

const TypeTraduction* TTableTraductions::ChercherCle(std::string_view cle, uint32_t* numero) const {
  uint32_t n;
  if (!parCleSansCasse_->Chercher(cle, n)) return nullptr;
  if (numero) *numero = n;
  return &Enregistrement(n);
}

void TTableTraductions::LierEnBloc(const std::function<void()>& lier) {
  // Switched off, the index is made again when next switched on, in the order
  // it keeps (number, module, then entry): the same list, sorted once.
  parRessource_->SetActif(false);
  enBloc_ = true;
  try {
    lier();
  } catch (...) {
    enBloc_ = false;
    throw;
  }
  enBloc_ = false;
}

void TTableTraductions::ReserverCles(size_t nombre) { parCleSansCasse_->Reserver(nombre); }

const TypeTraduction* TTableTraductions::ChercherRessource(int32_t numeroRessource, TypeHandleModule module,
                                                           uint32_t* numero) const {
  if (enBloc_) return nullptr;
  // Made from the table when first asked; kept up to date from then on.
  if (!parRessource_->Actif()) parRessource_->SetActif(true);
  TypeTraduction modele;
  modele.numero = numeroRessource;
  modele.module = module;
  uint32_t n;
  if (!parRessource_->Chercher(modele, n)) return nullptr;
  if (numero) *numero = n;
  return &Enregistrement(n);
}

// ---- Reading the sources ---------------------------------------------------

int32_t TDictionnaire::ParcourirChaines(std::string_view chaines, const TRecepteurChaine& f) {
  constexpr std::string_view Debut = "cle=\"", FinCle = "\">", FinTexte = "</chaine>";
  int32_t nombre = 0;
  size_t position = 0;
  for (;;) {
    size_t d = chaines.find(Debut, position);
    if (d == std::string_view::npos) break;
    size_t k = chaines.find(FinCle, d + Debut.size());
    if (k == std::string_view::npos) break;
    size_t t = chaines.find(FinTexte, k + FinCle.size());
    if (t == std::string_view::npos) break;  // a damaged last entry ends the reading
    std::string_view cle = chaines.substr(d + Debut.size(), k - d - Debut.size());
    std::string_view texte = chaines.substr(k + FinCle.size(), t - k - FinCle.size());
    f(Desechapper(cle), Desechapper(NormaliserSauts(texte)));
    ++nombre;
    position = t + FinTexte.size();
  }
  return nombre;
}

int32_t TDictionnaire::ChargerChaines(TypeHandleModule module, TTableTraductions& table) {
  std::optional<std::string> chaines = LireRessource(module, "CHAINES");
  if (!chaines) return 0;
  return ParcourirChaines(*chaines, [&](std::string&& cle, std::string&& texte) {
    TypeTraduction e;
    e.cle = std::move(cle);
    e.texte = Nouveau<TChaineUnicode>();
    e.texte->AdopterUtf8(std::move(texte));
    table.Ajouter(std::move(e));
  });
}

void TDictionnaire::ChargerDRCModules(TTableTraductions& table) {
  // The program is the only module of the run-time module list. Its list is
  // the declared keys (TexteDRCProgramme): they are bound here as that list
  // would bind them, numbered from 65535 down in key order, without writing
  // the list out and reading it back, which made most of the start's cost.
  const TypeHandleModule programme = ModuleProgramme();
  const auto declares = TextesDeclares();
  table.ReserverCles(table.Nombre() + declares.size());
  table.LierEnBloc([&] {
    uint32_t numero = 65535;
    for (const auto& declare : declares) {
      if (numero == 0) break;
      // The pair is captured whole: a lambda naming a structured binding is
      // beyond the clang the fuzz targets are built with.
      LierNomDRC(table, declare.first, int32_t(numero--), programme,
                 [&declare] { return NormaliserSauts(declare.second); });
    }
  });
}

void TDictionnaire::ChargerDRC(TTableTraductions& table, std::string_view liste, TypeHandleModule module) {
  table.LierEnBloc([&] {
    constexpr std::string_view Define = "#define ";
    size_t position = 0, curseur = 0;
    for (size_t d; (d = liste.find(Define, position)) != std::string_view::npos;) {
      size_t debutNom = d + Define.size();
      size_t espace = liste.find(' ', debutNom);
      if (espace == std::string_view::npos) break;
      std::string nom(liste.substr(debutNom, espace - debutNom));
      std::string_view chiffres = liste.substr(espace + 1, 5);
      if (chiffres.size() != 5 ||
          !std::all_of(chiffres.begin(), chiffres.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw EConvertError("'" + std::string(chiffres) + "' n'est pas une valeur entière valide");
      int32_t numero = std::stoi(std::string(chiffres));
      position = espace + 7;
      LierNomDRC(table, nom, numero, module, [&]() -> std::optional<std::string> {
        std::string texte;
        if (!LireTexteDRC(nom, liste, curseur, texte)) return std::nullopt;
        return texte;
      });
    }
  });
}

bool TDictionnaire::LireTexteDRC(std::string_view nom, std::string_view liste, size_t& curseur, std::string& texte) {
  std::string motif = "\t" + std::string(nom) + ",\t\"";
  size_t p = liste.find(motif, curseur);
  if (p == std::string_view::npos) return false;
  std::string r;
  for (size_t i = p + motif.size();;) {
    size_t barre = liste.find('\\', i);
    size_t guillemet = liste.find('"', i);
    if (guillemet == std::string_view::npos) return false;  // unterminated text
    if (barre < guillemet && barre + 1 < liste.size()) {
      r.append(liste.substr(i, barre - i));
      char c = liste[barre + 1];
      r += c == 'r' ? '\r' : c == 'n' ? '\n' : c;
      i = barre + 2;
      continue;
    }
    r.append(liste.substr(i, guillemet - i));
    curseur = guillemet + 1;
    break;
  }
  texte = NormaliserSauts(r);
  return true;
}

// ---- The shared dictionary --------------------------------------------------

TDictionnaire::TDictionnaire() : table_(new TTableTraductions()) {
  InstallerHooksTraduction();
  module_ = ModuleRessources(ModuleProgramme());
  nombreChaines_ = ChargerChaines(module_, *table_);
  ChargerDRCModules(*table_);
  TChangementDeLangue::AjouterNotifiable(this);
}

TDictionnaire::~TDictionnaire() {
  TChangementDeLangue::RetirerNotifiable(this);
  delete table_;
  delete tableEnAttente_;
}

TDictionnaire* TDictionnaire::Acquerir() {
  TVerrou v;
  if (!Instance) {
    if (EnConstruction) return nullptr;
    EnConstruction = true;
    try {
      Instance = Nouveau<TDictionnaire>();
    } catch (...) {
      EnConstruction = false;
      throw;
    }
    EnConstruction = false;
    TClasseNonInstanciable::EnregistrerFinalisation(TDictionnaireFinalisation::ReferenceClasse());
  }
  ++Utilisateurs;
  return Instance;
}

void TDictionnaire::Relacher() {
  TVerrou v;
  if (Utilisateurs > 0) --Utilisateurs;
  if (Utilisateurs == 0 && FinDemandee && Instance) FreeAndNil(Instance);
}

void TDictionnaire::Terminer() {
  {
    TVerrou v;
    FinDemandee = true;
    if (Utilisateurs == 0 && Instance) FreeAndNil(Instance);
  }
  FinaliserSectionCritiqueGlobale(SectionDictionnaire);
}

TChaineUnicode* TDictionnaire::Chercher(std::string_view cle) {
  TVerrou v;
  const TypeTraduction* e = table_->ChercherCle(cle);
  return e ? e->texte : nullptr;
}

TChaineUnicode* TDictionnaire::ChercherRessource(int32_t numero, TypeHandleModule module) {
  TVerrou v;
  const TypeTraduction* e = table_->ChercherRessource(numero, module);
  return e ? e->texte : nullptr;
}

TNoeudTexteSgml* TDictionnaire::ChercherHtml(std::string_view cle) {
  TVerrou v;
  uint32_t n;
  const TypeTraduction* e = table_->ChercherCle(cle, &n);
  if (!e) return nullptr;
  if (!e->html) {
    // Double quotes stay as they are in HTML text.
    TypeTraduction modifiee = *e;
    if (!entites_) entites_ = std::make_unique<TEntitesHtml>();
    modifiee.html = Nouveau<TNoeudTexteSgml>(*entites_, false);
    modifiee.html->SetUtf8(e->texte->GetUtf8());
    table_->Modifier(n, modifiee);
    return modifiee.html;
  }
  return e->html;
}

bool TDictionnaire::ChainesChargees() {
  TVerrou v;
  return nombreChaines_ > 0;
}

bool TDictionnaire::AvantChangementDeLangue(TypeHandleModule nouveauModule) {
  TVerrou v;
  auto* nouvelle = new TTableTraductions();
  int32_t nombre = ChargerChaines(nouveauModule, *nouvelle);
  if (nombre == 0) {
    delete nouvelle;
    return false;
  }
  try {
    ChargerDRCModules(*nouvelle);
  } catch (...) {
    delete nouvelle;
    throw;
  }
  delete tableEnAttente_;
  tableEnAttente_ = nouvelle;
  moduleEnAttente_ = nouveauModule;
  nombreChainesEnAttente_ = nombre;
  return true;
}

void TDictionnaire::ApresChangementDeLangue(TypeHandleModule) {
  TVerrou v;
  if (!tableEnAttente_) return;
  delete table_;
  table_ = std::exchange(tableEnAttente_, nullptr);
  module_ = std::exchange(moduleEnAttente_, 0);
  nombreChaines_ = std::exchange(nombreChainesEnAttente_, 0);
}

bool TDictionnaire::Traduire(std::string_view cle, int32_t pageDeCode, std::string& texte) {
  TVerrou v;
  if (EnConstruction) return false;
  TUtilisation d;
  TChaineUnicode* t = d->Chercher(cle);
  if (!t) return false;
  // Converted under the lock: the text object caches its conversion.
  texte = t->GetTexte(pageDeCode);
  return true;
}

// ---- Lookups ----------------------------------------------------------------

std::string TraduireCleDefaut(std::string_view cle) { return TraduireCle(cle, 0); }

std::string TraduireCleFormat(std::string_view cle, std::initializer_list<TArgFormat> arguments) {
  return Format(TraduireCleDefaut(cle), arguments);
}

std::string TraduireCleHtml(std::string_view cle, int32_t pageDeCode) {
  TVerrou v;
  if (EnConstruction) return {};
  TUtilisation d;
  TNoeudTexteSgml* html = d->ChercherHtml(cle);
  return html ? html->GetTexte(pageDeCode) : std::string();
}

std::string TraduireRessourcePageDeCode(int32_t numero, TypeHandleModule module, int32_t pageDeCode) {
  TVerrou v;
  if (EnConstruction) return {};
  TUtilisation d;
  TChaineUnicode* t = d->ChercherRessource(numero, module);
  return t ? t->GetTexte(pageDeCode) : std::string();
}

std::string TraduireRessource(int32_t numero, TypeHandleModule module) {
  TVerrou v;
  if (EnConstruction) return {};
  TUtilisation d;
  TChaineUnicode* t = d->ChercherRessource(numero, module);
  return t ? t->GetUtf8() : std::string();
}

bool TraductionsDisponibles() {
  TVerrou v;
  if (EnConstruction) return false;
  TUtilisation d;
  return d->ChercherRessource(65535, ModuleProgramme()) && d->ChainesChargees();
}

// ---- Loading the module of the user's locale --------------------------------

void InstallerHooksTraduction() {
  TVerrou v;
  if (Nature != NE_NonPrepare) return;
  Nature = TChangementDeLangue::Charger() ? NE_Installe : NE_EchecModule;
}

TypeNatureExecutable NatureExecutable() noexcept { return Nature; }

}  // namespace vt
