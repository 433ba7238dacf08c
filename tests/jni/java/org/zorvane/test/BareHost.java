package org.zorvane.test;

/** A host activity without any of the methods the library calls. */
public final class BareHost {
    private BareHost() {}
}
