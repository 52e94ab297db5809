// Nothing of its own: the target that holds it only makes the precompiled header.
