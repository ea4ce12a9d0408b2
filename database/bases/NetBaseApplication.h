#pragma once
// What the kernel needs of the application: its bases by index, the base of
// the current context, and whether it refuses the journal. The application
// shell installs its own answers at start; until then the bases are those
// registered here, or made by the installed factory.

#include <cstdint>
#include <functional>
#include <string>

namespace vt {

class TNetBase;

// The application's base number index (0 for its own): the one registered,
// else one made by the factory on first use (and freed with the registry);
// nil when there is neither.
TNetBase* NetBaseApplication(int32_t index);
// Registers a base under an index without owning it; nil forgets the index.
void DefinirNetBaseApplication(int32_t index, TNetBase* base);
using TFabriqueNetBase = std::function<TNetBase*(int32_t index)>;
void InstallerFabriqueNetBase(TFabriqueNetBase fabrique);
// Frees the bases the factory made and forgets every index.
void LibererNetBasesApplication();

// The base of the current context: the application's own by default.
TNetBase* BaseCourante();
using TFournisseurBase = std::function<TNetBase*()>;
// An empty function puts the default back.
void InstallerBaseCourante(TFournisseurBase fournisseur);

// True when the application asks that nothing be journalled (never in the
// single-user edition, whose shell installs nothing).
bool ApplicationRefuseJournal();
void InstallerRefusJournal(std::function<bool()> refus);

// What a computation below the screens asks of the application.
// Whether the running instance lets a computation start (the action named);
// this edition always consents, and so does the default.
bool ConsentementApplication(const std::string& action = {});
void InstallerConsentementApplication(std::function<bool(const std::string& action)> consentement);
// The work session's pending messages processed between two steps; the
// default lets them through with AvancerPatience.
void TraiterMessagesApplication();
void InstallerTraitementMessagesApplication(std::function<void()> traiter);
// A computation changed the base outside the services' own notices; the
// application marks it modified and refreshes its state. Nothing by default.
void SignalerModificationBase();
void InstallerSignalementModificationBase(std::function<void()> signaler);
// Its twin: a display state written while the base was unmodified (the room
// group's course extraction) leaves it unmodified; the application clears the
// modified mark of the main base's session and of the user's parameters.
// Nothing by default.
void EffacerModificationBase();
void InstallerEffacementModificationBase(std::function<void()> effacer);
// Runs work whose changes are all undone or are display state only (a search
// of exchanges, the room group's course extraction): a main base that had no
// change before has none after, and closing it asks nothing.
void SansModifierLaBase(const std::function<void()>& travail);

}  // namespace vt
