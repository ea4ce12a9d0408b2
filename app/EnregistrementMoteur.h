#pragma once
// The start-up registration of the layers below the toolkit, from the
// foundation to the solver: meta-information of the serialisable classes and
// value types, tables, services, ports and hooks. A library of its own,
// without Qt, so that a tool that converts and places (veltaro-fet) loads
// none of the screens' libraries.

namespace vt {

// The whole engine's registration, for a program without screens: both steps
// below in turn, then the course visibility over the tables.
void EnregistrerUnitesMoteur();

// Its two steps. The program runs the lists', grid's and screens' installers
// between them, where they have always run: several of them fill a member
// only while it is empty, and the later services and hooks build on what
// the earlier ones left.
void EnregistrerMoteurTablesEtServices();
void EnregistrerMoteurServicesEtCrochets();

}  // namespace vt
