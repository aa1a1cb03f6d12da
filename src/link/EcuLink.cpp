/*
 * Builds the ECU link from its services, wiring each part to the shared state it needs, and stops
 * it by releasing the record hand-over before ending the listening thread.
 */
#include "link/EcuLink.h"

namespace oriel {

// Declaration order sets build order, so every part referenced here already exists.
EcuLink::EcuLink(const EcuLinkServices& services)
    : session(services.session),
      mailbox(services.session.mode),
      port(services.device, services.debug),
      commands(port, services.session, state, services.clock, services.debug),
      interpreter(services.session, state, identity, mailbox, services.clock),
      blocks(services.session, block, services.dialogs, services.debug),
      listener(ListeningServices{services.device, services.session, state, interpreter, blocks, commands,
                                 services.dialogs, services.view, services.clock, services.debug}) {}

bool EcuLink::Stop(int timeoutMs) {
    mailbox.Shutdown();
    return listener.Stop(timeoutMs);
}

}  // namespace oriel
